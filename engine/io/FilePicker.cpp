#include "engine/io/FilePicker.h"

#include <atomic>

#include "engine/core/PlayerLoop.h"

namespace engine {
namespace {

struct InstalledPicker {
  explicit InstalledPicker(PlayerLoop&) {}

  std::shared_ptr<FilePicker> picker;
};

std::shared_ptr<FilePicker>& Installed() { return PlayerLoop::Current().Service<InstalledPicker>().picker; }

}  // namespace

void FilePicker::Install(std::shared_ptr<FilePicker> picker) { Installed() = std::move(picker); }

void FilePicker::PickFile(Answer answer, std::vector<std::string> allowedFileTypes) {
  const std::shared_ptr<FilePicker> picker = Installed();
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
