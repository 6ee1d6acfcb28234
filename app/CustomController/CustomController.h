#pragma once
// The phone's controller screen: the list of model files (samples first, each group in the
// reader's name order), rebuilt from the disk on every sample-ready report and on refresh; the
// version label; the road from a tapped row or a picked file to a confirmed request; and showing
// the two loading dialogs before a load.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/CustomController/FileTypes.h"
#include "app/File/FileUtility.h"
#include "app/Manager/SampleFileManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/events/Delegate.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"

namespace app {

class CustomController : public engine::Behaviour {
 public:
  // Set in the scene. Every child of the container is one row; the template carries a FileListItem.
  engine::Ref<engine::GameObject> _fileListContents;
  engine::Ref<engine::Prefab> _listItemTemplate;
  engine::Ref<engine::GameObject> _controllerloadingDialog;
  engine::Ref<engine::GameObject> _glassloadingDialog;
  engine::Ref<SampleFileManager> _sampleFileManager;
  // Optional.
  engine::Ref<engine::Text> _versionText;

  // Raised with the kind and file of a request the user confirmed.
  engine::Delegate<void(FileTypes, std::filesystem::path)> FileItemClicked;

  void RefreshFileList();
  // Shows the phone's loading dialog, then the glasses' one.
  void ShowLoadingDialog();
  // Lets the user pick a file; a model file goes down the same road as a tapped row.
  void OpenFolder();
  // Lets the user pick a file and keeps the path of a model file.
  void GetLocalFilePath();

 protected:
  void Start() override;
  // The rows are left to go with the scene.
  void OnDestroy() override;

 private:
  struct SortedFile {
    std::filesystem::path file;
    FileTypes type;
    bool isSample;
  };

  void OnSampleFilesReady();
  // Either loading dialog's end or cancel report: hides both.
  void OnLoadingCompleted(bool result);
  void ClearFileList();
  void CreateFileList();
  std::vector<SortedFile> SortFilesByType(const std::vector<std::filesystem::path>& files) const;
  void CreateUIElements(const std::vector<SortedFile>& sortedFiles);
  void OnFileItemClicked(FileTypes type, std::filesystem::path fileInfo);
  // Asks the user about the file and raises FileItemClicked on Yes.
  engine::Task<void> ConfirmFileRequestAsync(FileTypes type, std::filesystem::path fileInfo);
  // Asks the file picker for any file; answered gets its answer.
  void AskPicker(void (CustomController::*answered)(std::optional<std::string>));
  void OnOpenFolderAnswered(std::optional<std::string> localDLPath);
  void OnLocalFilePathAnswered(std::optional<std::string> localDLPath);

  FileUtility _fileUtil;
  // Accepted by the GetLocalFilePath picker.
  std::vector<std::string> _filePaths;
  bool _isGetLocalFilePaths = false;
  // Once set, the kept paths are no longer added to a new list; start-up sets it.
  bool _isCopiedLocalFilePath = false;
};

}  // namespace app
