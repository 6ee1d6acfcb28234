#pragma once
// The platform's file picker: lets the user pick one file by MIME type ("*/*": any file) and
// answers later, once, on the main thread, with a local path the model loader can open, or with
// none when nothing was picked. The picker never changes the picked file. Which picker serves is
// installed by the host into the current player loop: a scripted one for tests and the command
// line, an interactive one for the desktop windows. With none installed (and in every new loop)
// each request is answered with no path.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FilePicker {
 public:
  using Answer = std::function<void(std::optional<std::string> path)>;

  virtual ~FilePicker() = default;

  // Call on the main thread; the answer never comes within the call.
  static void PickFile(Answer answer, std::vector<std::string> allowedFileTypes);
  // Call on the main thread; nullptr removes the installed picker.
  static void Install(std::shared_ptr<FilePicker> picker);

 protected:
  // Shows the picker. Call answer once, from any thread; calls after the first are dropped.
  virtual void Show(const std::vector<std::string>& allowedFileTypes, Answer answer) = 0;
};

}  // namespace engine
