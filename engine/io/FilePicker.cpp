#include "engine/io/FilePicker.h"

#include <atomic>
#include <mutex>

#include "engine/core/PlayerLoop.h"

namespace engine {
namespace {

struct InstalledPicker {
  std::mutex mutex;
  std::shared_ptr<FilePicker> picker;
};

InstalledPicker& Installed() {
  static InstalledPicker installed;
  return installed;
}

}  // namespace

void FilePicker::Install(std::shared_ptr<FilePicker> picker) {
  std::lock_guard lock(Installed().mutex);
  Installed().picker = std::move(picker);
}

void FilePicker::PickFile(Answer answer, std::vector<std::string> allowedFileTypes) {
  std::shared_ptr<FilePicker> picker;
  {
    std::lock_guard lock(Installed().mutex);
    picker = Installed().picker;
  }
  // The answer is posted to the main thread, so it never runs inside the request and never twice.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  Answer once = [queue = PlayerLoop::Current().mainThreadQueue(), answered,
                 answer = std::move(answer)](std::optional<std::string> path) {
    if (answered->exchange(true)) return;
    queue->Post([answer, path = std::move(path)] { answer(path); });
  };
  if (picker) {
    picker->Show(allowedFileTypes, std::move(once));
  } else {
    once(std::nullopt);
  }
}

}  // namespace engine
