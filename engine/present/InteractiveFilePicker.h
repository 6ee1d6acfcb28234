#pragma once
// The file picker of the desktop windows: each request opens a FilePickerScreen over the phone
// screen, in the data folder.

#include "engine/io/FilePicker.h"

namespace engine {

class InteractiveFilePicker final : public FilePicker {
 protected:
  void Show(const std::vector<std::string>& allowedFileTypes, Answer answer) override;
};

}  // namespace engine
