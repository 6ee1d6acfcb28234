/*
 * Copies a fixed list of sample files, one after another, from the streaming assets into the
 * "Samples" folder of the persistent data. CopyAllStreamingAssetsAsync turns each file's progress
 * records into the overall, error and completion events. CopySingleFileAsync skips a file that is
 * already there; otherwise it fetches the file with a web request and writes it out. A failed
 * fetch or write is put into the progress record rather than thrown, so the remaining files still
 * get their turn.
 */
#include "app/File/StreamingAssetsCopier.h"

#include <cstdint>
#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/ArgumentException.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Directory.h"
#include "engine/io/File.h"
#include "engine/io/Path.h"
#include "engine/io/WebRequest.h"
#include "engine/tasks/OperationCanceledException.h"

namespace app {

using engine::CancellationToken;
using engine::Task;

const std::vector<std::string>& StreamingAssetsCopier::fileList() {
  // Built once, on the first call, and handed out by reference, so the loops below can hold
  // references to the names. Each entry must be a plain file name, because GetCopiedFilePath
  // throws on invalid characters.
  static const std::vector<std::string> files = {
      "FORK DECAL4.png",
      "HumanHeart_FBX.fbx",
      "MTB Full Suspension.mtl",
      "MTB Full Suspension.obj",
      "ROCKLOGOblueblue.png",
      "ROCKLOGOgrey.png",
      "ROCKLOGOlime green.png",
      "ROCKLOGOorange.png",
      "ROCKLOGOpale blue.png",
      "ROCKLOGOred.png",
      "ROCKLOGOredred.png",
      "ROCKLOGOyellowlime.png",
      "ROCKLOGOyellowyellow.png",
      "Rocking_Chair.glb",
      "TYRE DECAL ALPHA MTB.png",
      "TYRE DECAL MTB.png",
      "UntitledROCKLOGO 1.png",
      "WomWithPaddleFree.glb",
  };
  return files;
}

Task<void> StreamingAssetsCopier::CopyAllStreamingAssetsAsync(CancellationToken cancellationToken) {
  const std::int32_t totalFiles = static_cast<std::int32_t>(fileList().size());
  std::int32_t completedFiles = 0;
  for (const std::string& fileName : fileList()) {
    // Captures the counter and the loop's name by reference. That holds because the copy is
    // awaited within the same pass, while both are still alive.
    const auto fileHandler = [&completedFiles, totalFiles, &fileName](const CopyProgress& progress) {
      OnFileCopyProgress.Invoke(progress);
      if (!progress.isCompleted) return;
      // A file that failed counts as well, so the overall value reaches 1 even after errors. With
      // 18 files, the ninth report gives 9 / 18 = 0.5; the casts keep this from being an integer
      // division, which would give 0.
      ++completedFiles;
      OnOverallProgress.Invoke(static_cast<float>(completedFiles) / static_cast<float>(totalFiles));
      if (progress.errorMessage && !progress.errorMessage->empty()) {
        OnCopyError.Invoke("Failed to copy " + fileName + ": " + *progress.errorMessage);
      }
    };
    co_await CopySingleFileAsync(fileName, fileHandler, cancellationToken);
  }
  OnCopyCompleted.Invoke();
}

Task<void> StreamingAssetsCopier::CopySingleFileAsync(std::string fileName,
                                                      std::function<void(const CopyProgress&)> progressCallback,
                                                      CancellationToken cancellationToken) {
  CopyProgress progress{fileName, 0, false, std::nullopt};
  float lastUpdateTime = 0;
  const auto report = [&] {
    if (progressCallback) progressCallback(progress);
  };

  const std::string source = engine::Path::Combine(engine::Application::streamingAssetsPath(), fileName);
  const std::string destination = GetCopiedFilePath(fileName);
  // The name alone decides; size and contents are not compared. The single report sent here still
  // moves the overall count on.
  if (engine::File::Exists(destination)) {
    progress.progress = 1;
    progress.isCompleted = true;
    report();
    co_return;
  }

  engine::WebRequest request = engine::WebRequest::Get(source);
  // Intermediate values at most once per interval; 0 and 1 always go through.
  const auto throttle = [&](float value) {
    const float now = engine::Time::unscaledTime();
    if (value == 0 || value >= 1 || now - lastUpdateTime >= PROGRESS_UPDATE_INTERVAL) {
      // isCompleted stays false here even when the value is 1: the transfer is over, but the file
      // is not yet written. The caller therefore does not count the file at this point.
      progress.progress = value;
      report();
      lastUpdateTime = now;
    }
  };
  try {
    co_await request.SendAsync(throttle, cancellationToken);
    if (request.result() == engine::WebRequest::Result::Success) {
      // A write failure gets its own handler, so its message reaches the record just as a failed
      // request's does.
      try {
        const std::string folder = engine::Path::GetDirectoryName(destination);
        // The target folder may not exist before the first copy.
        if (!engine::Directory::Exists(folder)) engine::Directory::CreateDirectory(folder);
        co_await engine::File::WriteAllBytesAsync(destination, request.data(), cancellationToken);
        progress.progress = 1;
        progress.isCompleted = true;
      } catch (const std::exception& e) {
        progress.errorMessage = e.what();
        progress.isCompleted = true;
      }
    } else {
      progress.errorMessage = request.error();
      progress.isCompleted = true;
    }
  } catch (const engine::OperationCanceledException&) {
    progress.errorMessage = "Operation was cancelled";
    progress.isCompleted = true;
  } catch (const std::exception& e) {
    progress.errorMessage = e.what();
    progress.isCompleted = true;
  }
  // Each path through the block above has set isCompleted by now, so this one report counts the
  // file exactly once, whether it was copied or failed.
  report();
  request.Dispose();
}

// "Rocking_Chair.glb" gives "Samples/Rocking_Chair.glb" under the persistent data folder, the same
// folder by which the controller screen recognises samples. Both checks throw before a path is
// built.
std::string StreamingAssetsCopier::GetCopiedFilePath(std::string_view fileName) {
  if (fileName.empty()) throw engine::ArgumentException("FileName cannot be null or empty");
  if (fileName.find_first_of(engine::Path::GetInvalidFileNameChars()) != std::string_view::npos) {
    throw engine::ArgumentException("Invalid characters in filename");
  }
  return engine::Path::Combine(engine::Application::persistentDataPath(), "Samples", fileName);
}

bool StreamingAssetsCopier::AreAllFilesPresent() {
  for (const std::string& fileName : fileList()) {
    // The first missing file settles the answer, so the rest are not looked up.
    if (!engine::File::Exists(GetCopiedFilePath(fileName))) return false;
  }
  return true;
}

// Touches only the names in the list, so other files in the folder stay. A failed deletion is
// logged and the loop goes on with the next name.
void StreamingAssetsCopier::DeleteAllCopiedFiles() {
  for (const std::string& fileName : fileList()) {
    const std::string path = GetCopiedFilePath(fileName);
    if (!engine::File::Exists(path)) continue;
    try {
      engine::File::Delete(path);
    } catch (const std::exception& e) {
      engine::Debug::LogError("Failed to delete " + fileName + ": " + e.what());
    }
  }
}

}  // namespace app
