/*
 * Fills a row with its kind, file, colour and label, and hands the stored kind and file on when
 * the row is tapped.
 */
#include "app/CustomController/FileListItem.h"

namespace app {

void FileListItem::Initialize(FileTypes types, const std::filesystem::path& fileInfo) {
  _fileType = types;
  if (types == FileTypes::Data || types == FileTypes::Streaming) {
    const engine::Color& color = types == FileTypes::Data ? DataButtonColor : StramingButtonColor;
    // Changed as a copy and written back whole, so the block's other colours stay as the template
    // set them.
    engine::ColorBlock colors = _button->colors;
    colors.normalColor = color;
    colors.selectedColor = color;
    _button->colors = colors;
  }
  _thisFileInfo = fileInfo;
  _buttonText->text = fileInfo.filename().string();
}

void FileListItem::OnClicked() {
  if (FileItemClicked) FileItemClicked(_fileType, _thisFileInfo);
}

}  // namespace app
