#pragma once
// The desktop's file picker, drawn over the phone screen as a canvas of its own: the folder shown,
// its sub-folders and then its files in a scroll view, a way up (to the home folder and on to the
// file system's root), and Cancel. A folder row opens the folder, a file row answers with the
// file's path, Cancel answers with none; either answer closes the picker. A folder that cannot be
// read is shown as such, and the picker stays open. Gone before it answered (its scene unloaded),
// it answers with none.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/io/FilePicker.h"

namespace engine {

class GameObject;
class ScrollRect;
class Text;

class FilePickerScreen final : public Behaviour {
 public:
  // The picker's own texts.
  static constexpr const char* upCaption = "Up";
  static constexpr const char* homeCaption = "Home";
  static constexpr const char* cancelCaption = "Cancel";
  static constexpr const char* unreadableText = "This folder cannot be read: ";
  static constexpr const char* emptyText = "This folder is empty";

  // Opens a picker over the screen showing the folder; the answer goes to answer.
  static FilePickerScreen& Open(const std::filesystem::path& folder, FilePicker::Answer answer);

  const std::filesystem::path& folder() const { return folder_; }
  // Shows another folder.
  void Show(const std::filesystem::path& folder);
  void Up() { Show(folder_.parent_path()); }
  void Home();
  void Choose(const std::filesystem::path& file) { Close(file.string()); }
  void Cancel() { Close(std::nullopt); }

 protected:
  void OnDestroy() override;

 private:
  void Build();
  void AddRow(const std::filesystem::path& entry, bool isFolder);
  void Close(std::optional<std::string> path);

  FilePicker::Answer answer_;
  std::filesystem::path folder_;
  Ref<Text> folderLabel_;
  Ref<Text> status_;
  Ref<GameObject> rows_;
  Ref<ScrollRect> scroll_;
};

}  // namespace engine
