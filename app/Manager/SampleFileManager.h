#pragma once
// When its scene starts, makes sure the sample files are in the data folder, copying the missing
// ones, and then raises SampleFilesReady. Writes the copier's reports and errors to the log.

#include <memory>
#include <string>

#include "app/File/StreamingAssetsCopier.h"
#include "engine/core/Behaviour.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace app {

class SampleFileManager : public engine::Behaviour {
 public:
  // Raised at the end of every copy run while subscribed, or at start when all samples exist.
  engine::Event<void()> SampleFilesReady;

  // One copy run; cancels the run started before. A cancelled run ends normally.
  engine::Task<void> StartCopyProcessAsync();

 protected:
  void Start() override;
  // Unsubscribes from the copier first, then cancels the run, so a running copy reaches it no more.
  void OnDestroy() override;

 private:
  engine::Task<void> InitializeAsync();
  void OnFileCopyProgress(const StreamingAssetsCopier::CopyProgress& progress);
  void OnOverallProgress(float progress);
  void OnCopyCompleted();
  void OnCopyError(const std::string& errorMessage);

  // The source of the run started last; absent before the first run, never cleared.
  std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace app
