/*
 * Rebuilds the rows of model files from the disk and turns a tapped row or a picked file into a
 * confirmed request. A rebuild clears the old rows, scans, sorts and creates new rows, in that
 * order. Taps and OpenFolder's answers meet in OnFileItemClicked, which starts the Yes/No question
 * that leads to FileItemClicked. The handlers added in Start are removed in OnDestroy by binding
 * the same method and object again, so additions and removals must stay paired.
 */
#include "app/CustomController/CustomController.h"

#include <algorithm>
#include <array>

#include "app/CustomController/FileListItem.h"
#include "app/Dialog/LoadingDialog.h"
#include "app/File/CultureText.h"
#include "app/Manager/DialogManager.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/io/FilePicker.h"
#include "engine/io/Path.h"

namespace app {
namespace {

namespace fs = std::filesystem;

using ReadyHandler = engine::Event<void()>::Handler;
using RowHandler = engine::Delegate<void(FileTypes, fs::path)>::Handler;
using CompletedHandler = engine::Delegate<void(bool)>::Handler;

// The scan drops the star and ignores case, so "A.OBJ" is listed too. IsModelPath repeats these
// three endings for picked files, so a new format has to be added in both places.
const std::array<std::string, 3> modelPatterns = {"*.obj", "*.fbx", "*.glb"};

// Works on its own copy of the path. With one kind of slash on both sides, a prefix test can
// compare paths that were put together differently: "a\b" and "a/b" both give "a/b".
std::string ForwardSlashes(std::string path) {
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// Logs a picker's answer; false when there was no path.
bool LogPickedPath(const std::optional<std::string>& localDLPath) {
  if (!localDLPath) {
    engine::Debug::Log("localPath: ");
    engine::Debug::LogError("CustomController: localDLPath is Null.");
    return false;
  }
  engine::Debug::Log("Picked file: " + *localDLPath);
  return true;
}

bool IsModelPath(const std::string& path) {
  // Lower-casing first lets a picked "Chair.GLB" pass.
  const std::string lower = CultureText::ToLower(path);
  return lower.ends_with(".fbx") || lower.ends_with(".obj") || lower.ends_with(".glb");
}

}  // namespace

void CustomController::Start() {
  engine::Debug::Log("CustomController - Start : " + engine::Application::streamingAssetsPath());
  _sampleFileManager->SampleFilesReady += ReadyHandler::Bind<&CustomController::OnSampleFilesReady>(this);
  engine::Ref<LoadingDialog>(_controllerloadingDialog->GetComponent<LoadingDialog>())->LoadingCompletedEvent +=
      CompletedHandler::Bind<&CustomController::OnLoadingCompleted>(this);
  engine::Ref<LoadingDialog>(_glassloadingDialog->GetComponent<LoadingDialog>())->LoadingCompletedEvent +=
      CompletedHandler::Bind<&CustomController::OnLoadingCompleted>(this);
  if (_versionText) _versionText->text = "Ver." + engine::Application::version();
  _isCopiedLocalFilePath = true;
}

void CustomController::OnDestroy() {
  // At a scene's end the manager may have gone first, taking its event with it.
  if (auto* manager = _sampleFileManager.TryGet()) {
    manager->SampleFilesReady -= ReadyHandler::Bind<&CustomController::OnSampleFilesReady>(this);
  }
  // A dialog may already be gone here, so both the reference and the component are tested before
  // use; Start relies on both being there.
  for (const auto& dialog : {_controllerloadingDialog, _glassloadingDialog}) {
    if (auto* loading = dialog ? dialog->GetComponent<LoadingDialog>() : nullptr) {
      loading->LoadingCompletedEvent -= CompletedHandler::Bind<&CustomController::OnLoadingCompleted>(this);
    }
  }
}

// The result is ignored because the end of a load (true) and a cancel (false) close the dialogs in
// the same way.
void CustomController::OnLoadingCompleted(bool) {
  _controllerloadingDialog->SetActive(false);
  _glassloadingDialog->SetActive(false);
}

void CustomController::OnSampleFilesReady() {
  ClearFileList();
  CreateFileList();
}

void CustomController::RefreshFileList() {
  ClearFileList();
  CreateFileList();
}

void CustomController::ShowLoadingDialog() {
  _controllerloadingDialog->SetActive(true);
  _glassloadingDialog->SetActive(true);
}

void CustomController::ClearFileList() {
  // Destruction takes effect before the frame is drawn, so no frame shows two lists.
  engine::Transform& container = _fileListContents->transform();
  // The index counts up while rows are being destroyed, which relies on Destroy leaving the
  // children in place for now. If a child left the container at once, the next one would move into
  // its index and be skipped.
  for (std::size_t i = 0; i < container.childCount(); ++i) {
    engine::GameObject& child = container.GetChild(i).gameObject();
    // A child without the component is still destroyed; it just has no handler to remove.
    if (auto* item = child.GetComponent<FileListItem>()) {
      item->FileItemClicked -= RowHandler::Bind<&CustomController::OnFileItemClicked>(this);
    }
    engine::Object::Destroy(child);
  }
}

void CustomController::CreateFileList() {
  // The scan takes in the whole data folder with its subfolders, so copied samples and the user's
  // own files arrive in one list and are told apart only in SortFilesByType.
  std::vector<fs::path> files = _fileUtil.GetFileList(engine::Application::persistentDataPath(), modelPatterns);
  if (!_isCopiedLocalFilePath) {
    files.insert(files.end(), _filePaths.begin(), _filePaths.end());
    _isCopiedLocalFilePath = true;
  }
  CreateUIElements(SortFilesByType(files));
}

std::vector<CustomController::SortedFile> CustomController::SortFilesByType(const std::vector<fs::path>& files) const {
  // With the separator, so that a neighbour such as "Samples old" is not taken for the samples folder.
  const std::string samplesFolder =
      ForwardSlashes(engine::Path::Combine(engine::Application::persistentDataPath(), "Samples")) + "/";
  std::vector<SortedFile> sorted;
  sorted.reserve(files.size());
  for (const fs::path& file : files) {
    // With the data folder "/data", "/data/Samples/a.glb" starts with "/data/Samples/" and becomes
    // Streaming. "/data/Samples old/a.glb" has a space where the slash should be and becomes Data.
    // Case is ignored, so "/data/samples/a.glb" counts as a sample too.
    const bool isSample = CultureText::StartsWithIgnoreCase(ForwardSlashes(file.string()), samplesFolder);
    sorted.push_back({file, isSample ? FileTypes::Streaming : FileTypes::Data, isSample});
  }
  const auto collator = CultureText::CreateCollator();
  // Samples come first, then names in the collator's order; the folder plays no part in it. Files
  // with equal names from different folders keep the order of the scan, because the sort is
  // stable.
  std::stable_sort(sorted.begin(), sorted.end(), [&](const SortedFile& a, const SortedFile& b) {
    if (a.isSample != b.isSample) return a.isSample;
    // Starts fresh for each comparison, since ICU functions do nothing when handed a status that
    // already holds a failure.
    UErrorCode status = U_ZERO_ERROR;
    return collator->compareUTF8(a.file.filename().string(), b.file.filename().string(), status) == UCOL_LESS;
  });
  return sorted;
}

void CustomController::CreateUIElements(const std::vector<SortedFile>& sortedFiles) {
  for (const SortedFile& entry : sortedFiles) {
    engine::GameObject& row = engine::Instantiate(*_listItemTemplate);
    // Under the container the row can be found again by ClearFileList.
    row.transform().SetParent(&_fileListContents->transform(), true);
    engine::Ref<FileListItem> item = row.GetComponent<FileListItem>();
    // Filled in before the handler is added, so a tap that reaches the controller carries the
    // row's kind and file.
    item->Initialize(entry.type, entry.file);
    item->FileItemClicked += RowHandler::Bind<&CustomController::OnFileItemClicked>(this);
  }
}

void CustomController::OnFileItemClicked(FileTypes type, fs::path fileInfo) {
  // The question runs on by itself; the tap handler does not wait for the answer.
  ConfirmFileRequestAsync(type, std::move(fileInfo)).Forget();
}

// The path is taken by value so that the coroutine owns it while the question waits. A reference
// could outlive the caller's path.
engine::Task<void> CustomController::ConfirmFileRequestAsync(FileTypes type, fs::path fileInfo) {
  const std::string fileName = fileInfo.filename().string();
  engine::Debug::Log(ToString(type) + " : " + fileName);
  const bool confirmed = co_await DialogManager::ShowYesNoDialog(fileName + "を読み込みますか？", transform());
  if (confirmed && FileItemClicked) FileItemClicked(type, fileInfo);
}

// Picks a single file, not a folder.
void CustomController::OpenFolder() { AskPicker(&CustomController::OnOpenFolderAnswered); }

// The member passed in decides what happens to the answer, so both pick commands share one call
// and one lifetime test. The filter lets any file through, which leaves the check for a model file
// to the answering methods.
void CustomController::AskPicker(void (CustomController::*answered)(std::optional<std::string>)) {
  // A controller gone with its scene before the answer hears nothing.
  engine::FilePicker::PickFile(
      [self = engine::Ref<CustomController>(this), answered](std::optional<std::string> localDLPath) {
        if (self) (self.Get().*answered)(std::move(localDLPath));
      },
      {"*/*"});
}

void CustomController::OnOpenFolderAnswered(std::optional<std::string> localDLPath) {
  // The order matters: LogPickedPath returns false when there is no path, and the value is then
  // not read. A file of another type is logged but leads to no question.
  if (LogPickedPath(localDLPath) && IsModelPath(*localDLPath)) OnFileItemClicked(FileTypes::Data, *localDLPath);
}

// Unlike OpenFolder, this asks no question and raises no request.
void CustomController::GetLocalFilePath() { AskPicker(&CustomController::OnLocalFilePathAnswered); }

void CustomController::OnLocalFilePathAnswered(std::optional<std::string> localDLPath) {
  if (LogPickedPath(localDLPath) && IsModelPath(*localDLPath)) _filePaths.push_back(*localDLPath);
  _isGetLocalFilePaths = true;
}

}  // namespace app
