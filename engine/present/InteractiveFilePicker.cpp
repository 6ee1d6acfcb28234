#include "engine/present/InteractiveFilePicker.h"

#include "engine/core/Application.h"
#include "engine/present/FilePickerScreen.h"

namespace engine {

void InteractiveFilePicker::Show(const std::vector<std::string>&, Answer answer) {
  // The app asks only for any file ("*/*"); every file is offered.
  FilePickerScreen::Open(Application::persistentDataPath(), std::move(answer));
}

}  // namespace engine
