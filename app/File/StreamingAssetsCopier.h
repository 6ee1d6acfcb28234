#pragma once
// Copies the app's 18 sample files from the packaged-assets folder into the "Samples" folder of
// the persistent data folder, one after another, skipping those already there, and reports
// per-file progress, overall progress, per-file errors and the end of each run through four
// process-wide events. All static; runs on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"
#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/Task.h"

namespace app {

class StreamingAssetsCopier {
 public:
  // One file's report. The copy of a file owns one record and changes it in place between
  // reports; a handler sees it for the duration of its call and copies what it wants to keep.
  class CopyProgress {
   public:
    std::string fileName;
    float progress = 0;
    bool isCompleted = false;  // true on the file's final report only
    std::optional<std::string> errorMessage;  // absent unless the file failed
  };

  StreamingAssetsCopier() = delete;

  // Every report of a file: each forwarded intermediate value and the final report.
  static inline engine::Event<void(const CopyProgress&)> OnFileCopyProgress;
  // Completed files divided by total files, once per file on its final report.
  static inline engine::Event<void(float)> OnOverallProgress;
  // "Failed to copy <name>: <error>", once per file whose final report carries an error text.
  static inline engine::Event<void(const std::string&)> OnCopyError;
  // Once, after the last file of a run.
  static inline engine::Event<void()> OnCopyCompleted;

  // One copy run. Completes after OnCopyCompleted, also when files failed or were cancelled; fails
  // only when an error escapes a file, and then stops at that file.
  static engine::Task<void> CopyAllStreamingAssetsAsync(engine::CancellationToken cancellationToken);
  // Whether a file (not a folder) stands at the destination of every sample.
  static bool AreAllFilesPresent();
  // Deletes every sample file at its destination; the folder and other files stay.
  static void DeleteAllCopiedFiles();

 private:
  static constexpr float PROGRESS_UPDATE_INTERVAL = 0.1f;  // seconds of unscaled time

  static const std::vector<std::string>& fileList();
  static engine::Task<void> CopySingleFileAsync(std::string fileName,
                                                std::function<void(const CopyProgress&)> progressCallback,
                                                engine::CancellationToken cancellationToken);
  static std::string GetCopiedFilePath(std::string_view fileName);
};

}  // namespace app
