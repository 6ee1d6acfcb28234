/*
 * Subscribes to the copier's events, then either announces the samples at once or runs a copy
 * whose end arrives through the copier's completion event. Both ways meet in OnCopyCompleted,
 * which raises SampleFilesReady. The events are process-wide, so a run started elsewhere is logged
 * and announced here as well. The manager owns the token source of its latest run and cancels it
 * when another run starts or the manager is destroyed.
 */
#include "app/Manager/SampleFileManager.h"

#include <cmath>
#include <exception>

#include "engine/core/Debug.h"
#include "engine/tasks/OperationCanceledException.h"

namespace app {
namespace {

using Copier = StreamingAssetsCopier;

// The value with one digit after the point, a midpoint rounded away from zero ("27.8", "56.3").
std::string FormatOneDecimal(float value) {
  // A float times 10 is exact in a double, so the midpoint test below is exact too.
  const double scaled = std::abs(static_cast<double>(value)) * 10.0;
  // Traced: 56.25 gives 562.5, floor 562, remainder 0.5, so 563 tenths. The whole part is 56 and
  // the digit 3, hence "56.3".
  double tenths = std::floor(scaled);
  if (scaled - tenths >= 0.5) tenths += 1;
  const auto whole = static_cast<long long>(tenths / 10);
  const auto digit = static_cast<long long>(tenths) % 10;
  // The sign is dropped when the value rounds to zero: -0.04 gives "0.0", not "-0.0".
  return std::string(value < 0 && tenths > 0 ? "-" : "") + std::to_string(whole) + "." + std::to_string(digit);
}

// The copier's event handler that calls one of the manager's methods; equal for equal arguments.
template <auto Method, class Handlers>
typename Handlers::Handler Bound(const Handlers&, SampleFileManager* manager) {
  // The event argument is unnamed because only its type is needed, to find the matching handler
  // type.
  return Handlers::Handler::template Bind<Method>(manager);
}

}  // namespace

// Subscribing comes before InitializeAsync, so that no report of the first run is missed.
void SampleFileManager::Start() {
  Copier::OnFileCopyProgress += Bound<&SampleFileManager::OnFileCopyProgress>(Copier::OnFileCopyProgress, this);
  Copier::OnOverallProgress += Bound<&SampleFileManager::OnOverallProgress>(Copier::OnOverallProgress, this);
  Copier::OnCopyCompleted += Bound<&SampleFileManager::OnCopyCompleted>(Copier::OnCopyCompleted, this);
  Copier::OnCopyError += Bound<&SampleFileManager::OnCopyError>(Copier::OnCopyError, this);
  InitializeAsync().Forget();
}

// Must mirror Start: the copier's events are static and outlive this object, so a handler left
// behind would point to a destroyed manager.
void SampleFileManager::OnDestroy() {
  Copier::OnFileCopyProgress -= Bound<&SampleFileManager::OnFileCopyProgress>(Copier::OnFileCopyProgress, this);
  Copier::OnOverallProgress -= Bound<&SampleFileManager::OnOverallProgress>(Copier::OnOverallProgress, this);
  Copier::OnCopyCompleted -= Bound<&SampleFileManager::OnCopyCompleted>(Copier::OnCopyCompleted, this);
  Copier::OnCopyError -= Bound<&SampleFileManager::OnCopyError>(Copier::OnCopyError, this);
  // Absent when all samples were there at the start and no run was ever requested.
  if (cancellationTokenSource) {
    cancellationTokenSource->Cancel();
    cancellationTokenSource->Dispose();
  }
}

engine::Task<void> SampleFileManager::InitializeAsync() {
  try {
    if (Copier::AreAllFilesPresent()) {
      // No run takes place here, so the copier raises no event and the handler is called directly.
      OnCopyCompleted();
    } else {
      co_await StartCopyProcessAsync();
    }
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[SampleFileManager] Initialization failed: ") + e.what());
  }
}

engine::Task<void> SampleFileManager::StartCopyProcessAsync() {
  if (cancellationTokenSource) {
    cancellationTokenSource->Cancel();
    cancellationTokenSource->Dispose();
  }
  // Each run needs a new source, because a cancelled one stays cancelled and would stop the new
  // run too.
  cancellationTokenSource = std::make_unique<engine::CancellationTokenSource>();
  try {
    co_await Copier::CopyAllStreamingAssetsAsync(cancellationTokenSource->Token());
  } catch (const engine::OperationCanceledException&) {
    engine::Debug::Log("Copy operation was cancelled");
  }
}

void SampleFileManager::OnFileCopyProgress(const StreamingAssetsCopier::CopyProgress& progress) {
  engine::Debug::Log("File: " + progress.fileName + " - " +
                     (progress.isCompleted ? std::string("Completed") : FormatOneDecimal(progress.progress * 100.0f) + "%"));
}

// The argument is a fraction: 5 of 18 files is 0.2778 and logs as "27.8%".
void SampleFileManager::OnOverallProgress(float progress) {
  engine::Debug::Log("Overall Progress: " + FormatOneDecimal(progress * 100.0f) + "%");
}

void SampleFileManager::OnCopyCompleted() {
  engine::Debug::Log("OnCopyCompleted");
  SampleFilesReady.Invoke();
}

void SampleFileManager::OnCopyError(const std::string& errorMessage) {
  engine::Debug::LogError("Copy Error: " + errorMessage);
}

}  // namespace app
