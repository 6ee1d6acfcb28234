#pragma once
// One row of the file list: a button in the colour of its kind, labelled with the file's name,
// that raises FileItemClicked with its kind and file when tapped.

#include <filesystem>

#include "app/CustomController/FileTypes.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/Delegate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace app {

class FileListItem : public engine::Behaviour {
 public:
  // RGBA 0, 167, 225, 255: sample rows.
  const engine::Color StramingButtonColor{0, 0.654902f, 0.88235295f, 1};
  // RGBA 255, 155, 66, 255: every other row.
  const engine::Color DataButtonColor{1, 0.60784316f, 0.25882354f, 1};

  // Set in the row template; the button's click is bound to OnClicked().
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Text> _buttonText;

  engine::Delegate<void(FileTypes, std::filesystem::path)> FileItemClicked;

  // Colours the button for the kind (None keeps the template's colours) and labels it with the
  // file name alone.
  void Initialize(FileTypes types, const std::filesystem::path& fileInfo);
  void OnClicked();

  FileTypes fileType() const { return _fileType; }
  const std::filesystem::path& fileInfo() const { return _thisFileInfo; }

 private:
  FileTypes _fileType = FileTypes::None;
  std::filesystem::path _thisFileInfo;
};

}  // namespace app
