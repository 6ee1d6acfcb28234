// The controller screen: start-up and teardown, the sorted and coloured list and its rebuilds, the
// loading dialogs, and the road from a tapped row or a picked file to a confirmed request.

#include "app/CustomController/CustomController.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unicode/locid.h>

#include "app/CustomController/FileListItem.h"
#include "app/Dialog/LoadingDialog.h"
#include "app/Manager/DialogManager.h"
#include "engine/core/LogLevel.h"
#include "engine/io/ScriptedFilePicker.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/app/PhoneScreenFixture.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::LogEntry;
using engine::LogLevel;

// Differs from both list colours, so a row that was never recoloured can be told from one that
// was.
const engine::Color templateColor{0.5f, 0.5f, 0.5f, 1};
const engine::Color sampleColor{0, 0.654902f, 0.88235295f, 1};
const engine::Color dataColor{1, 0.60784316f, 0.25882354f, 1};

// Notes each time its object is shown.
class ShowRecorder : public engine::Behaviour {
 public:
  ShowRecorder(std::vector<std::string>& journal) : journal_(journal) {}

 protected:
  // Runs when the object becomes active, so activating a dialog that is already shown adds no
  // second entry.
  void OnEnable() override { journal_.push_back(gameObject().name); }

 private:
  // Refers to the fixture's journal, which must outlive the component.
  std::vector<std::string>& journal_;
};

// What a test compares of a list row: its type, its label and the button's normal colour.
struct Row {
  FileTypes type;
  std::string label;
  engine::Color normal;
  bool operator==(const Row&) const = default;
};

// Used by the test framework in failure messages. The colour is not printed, so two rows that
// differ only in colour look the same there.
void PrintTo(const Row& row, std::ostream* out) { *out << ToString(row.type) << " " << row.label; }

// Builds the controller's screen by hand in place of a scene: list, row template, loading dialogs,
// sample manager, version label and dialog manager. Requests raised by the controller and the
// names of dialogs shown are collected for the tests to compare.
class CustomControllerTest : public testing::PhoneScreenFixture {
 protected:
  CustomControllerTest() {
    engine::Application::SetStreamingAssetsPath("/packaged");
    engine::Application::SetVersion("1.2.3");
    auto& list = engine::RectTransform::Create("FileList", &screen.transform());
    list.size = {1000, 1800};
    list.gameObject().AddComponent<engine::VerticalLayoutGroup>();

    controller._fileListContents = list.gameObject();
    controller._listItemTemplate = RowTemplate();
    controller._controllerloadingDialog = LoadingDialog("PhoneLoading");
    controller._glassloadingDialog = LoadingDialog("GlassLoading");
    // Left inactive, the manager never starts a copy; the tests raise its ready event themselves.
    GameObject& samples = GameObject::Create("SampleFileManager");
    samples.SetActive(false);
    controller._sampleFileManager = samples.AddComponent<SampleFileManager>();
    auto& version = engine::RectTransform::Create("Version", &screen.transform());
    controller._versionText = version.gameObject().AddComponent<engine::Text>();
    GameObject::Create("DialogManager").AddComponent<DialogManager>().yesNoDialogTemplate = DialogTemplate();

    // Subscribed before the first frame, so a request raised at any time in a test is recorded.
    controller.FileItemClicked += engine::Delegate<void(FileTypes, fs::path)>::Handler(
        [this](FileTypes type, fs::path file) { requests.push_back({type, file.string()}); });
  }

  static engine::Prefab& RowTemplate() {
    return engine::Prefab::Create("Row", [](GameObject& root) {
      root.AddComponent<engine::RectTransform>().size = {1000, 120};
      root.AddComponent<engine::Image>();
      auto& button = root.AddComponent<engine::Button>();
      // Normal and selected start with the template colour, and the pressed colour keeps its
      // default, so the tests can see which of the three a row changes.
      button.colors.normalColor = templateColor;
      button.colors.selectedColor = templateColor;
      auto& item = root.AddComponent<FileListItem>();
      item._button = button;
      item._buttonText = engine::RectTransform::Create("Label", &root.transform()).gameObject().AddComponent<engine::Text>();
      // A tap reaches the row's own OnClicked through the button, the same call the tests make
      // directly when they bypass the screen.
      button.onClick.AddListener(engine::Ref<FileListItem>(item), [](FileListItem& row) { row.OnClicked(); });
    });
  }
  GameObject& LoadingDialog(const std::string& name) {
    GameObject& dialog = GameObject::Create(name, &screen.transform());
    // Deactivated before the recorder is added, so that its OnEnable does not run during set-up
    // and the journal starts empty.
    dialog.SetActive(false);
    dialog.AddComponent<ShowRecorder>(shown);
    // The qualified name is needed because this method's own name hides the type inside the class.
    dialog.AddComponent<app::LoadingDialog>();
    return dialog;
  }

  // Starts the controller and lets the samples report ready.
  void StartUp() {
    // The controller subscribes to the ready event in this frame. Raised any earlier, the event
    // would find no handler and no list would be built.
    RunFrames(1);
    controller._sampleFileManager->SampleFilesReady.Invoke();
    RunFrames(1);
    // Drops the start-up line, so a test's expected log holds only what its own steps cause.
    log->Clear();
  }

  // Reads the rows in child order, which is the order they are listed in. The pointers are valid
  // only until the list is rebuilt.
  std::vector<FileListItem*> Items() const {
    std::vector<FileListItem*> items;
    for (std::size_t i = 0; i < controller._fileListContents->transform().childCount(); ++i) {
      items.push_back(controller._fileListContents->transform().GetChild(i).gameObject().GetComponent<FileListItem>());
    }
    return items;
  }
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    for (FileListItem* item : Items()) rows.push_back({item->fileType(), item->_buttonText->text, item->_button->colors.normalColor});
    return rows;
  }
  // Taps the centre of the first row with this label in screen coordinates, so whatever lies over
  // the row gets the tap instead. The failure below ends only this helper, not the calling test.
  void TapRow(const std::string& label) {
    for (FileListItem* item : Items()) {
      if (item->_buttonText->text != label) continue;
      const auto& rect = *item->GetComponent<engine::RectTransform>();
      Tap(rect.LocalPointToScreenPoint(rect.rect().center()));
      return;
    }
    FAIL() << "no row " << label;
  }
  // Installs a picker for the whole engine with one answer queued. An empty optional stands for a
  // cancelled pick, and the returned pointer lets a test read what was asked of the picker.
  std::shared_ptr<engine::ScriptedFilePicker> Picker(std::optional<std::string> answer) {
    auto picker = std::make_shared<engine::ScriptedFilePicker>();
    picker->Enqueue(std::move(answer));
    engine::FilePicker::Install(picker);
    return picker;
  }

  struct Request {
    FileTypes type;
    std::string path;
    bool operator==(const Request&) const = default;
  };

  // The members are initialised before the constructor's body, which fills in the controller's
  // fields and hands out references to the two vectors below.
  CustomController& controller = screen.gameObject().AddComponent<CustomController>();
  std::vector<std::string> shown;
  std::vector<Request> requests;
};

TEST_F(CustomControllerTest, StartUpLogsWritesTheVersionAndBuildsTheListOnTheReadyReport) {
  AddFile("Samples/Rocking_Chair.glb");
  RunFrames(1);
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"CustomController - Start : /packaged"}));
  EXPECT_EQ(controller._versionText->text, "Ver.1.2.3");
  EXPECT_TRUE(Rows().empty()) << "start-up itself builds no list";

  controller._sampleFileManager->SampleFilesReady.Invoke();
  // The list is there as soon as the event returns, with no frame in between.
  EXPECT_EQ(Rows(), (std::vector<Row>{{FileTypes::Streaming, "Rocking_Chair.glb", sampleColor}}));

  engine::Object::DestroyImmediate(controller.gameObject());
  // The sample manager has no parent, so it outlives the screen. It is inactive, hence the
  // argument that includes inactive objects. A handler left behind here would call into a
  // destroyed controller.
  EXPECT_FALSE(engine::FindObjectOfType<SampleFileManager>(true)->SampleFilesReady.HasHandlers());
}

TEST_F(CustomControllerTest, WithoutAVersionLabelStartUpStillSubscribes) {
  // Start-up has to get past the missing label to the subscription, or the ready report would
  // never build the list.
  engine::Object::DestroyImmediate(controller._versionText->gameObject());
  RunFrames(1);
  EXPECT_TRUE(controller._sampleFileManager->SampleFilesReady.HasHandlers());
}

TEST_F(CustomControllerTest, SamplesComeFirstThenTheRestEachInTheReadersOrderAndColour) {
  // "samples/lower.fbx" counts as a sample because the folder is matched ignoring case, "Samples
  // old/x.OBJ" does not because the whole folder name must match. The capital ending is still
  // accepted, while "model.obj.bak" and "notes.txt" are left out because only the last ending
  // counts.
  for (const char* file : {"b.obj", "Samples/C.glb", "apple.obj", "deep/er/Banana.obj", "samples/lower.fbx",
                           "Samples/a.fbx", "Samples old/x.OBJ", ".hidden/.obj", "model.obj.bak", "notes.txt"}) {
    AddFile(file);
  }
  StartUp();
  // Labels show the bare file name, and the folder plays no part in the order: "Banana.obj" from
  // deep/er sorts between "b.obj" and "x.OBJ".
  EXPECT_EQ(Rows(), (std::vector<Row>{{FileTypes::Streaming, "a.fbx", sampleColor},
                                      {FileTypes::Streaming, "C.glb", sampleColor},
                                      {FileTypes::Streaming, "lower.fbx", sampleColor},
                                      {FileTypes::Data, ".obj", dataColor},
                                      {FileTypes::Data, "apple.obj", dataColor},
                                      {FileTypes::Data, "b.obj", dataColor},
                                      {FileTypes::Data, "Banana.obj", dataColor},
                                      {FileTypes::Data, "x.OBJ", dataColor}}));
  // The row keeps the full path, since the label alone could not tell two files of the same name
  // apart.
  EXPECT_EQ(Items()[0]->fileInfo(), data / "Samples" / "a.fbx");
  EXPECT_EQ(Items()[0]->_button->colors.selectedColor, sampleColor);
  // A row recolours its normal and selected states only.
  EXPECT_EQ(Items()[0]->_button->colors.pressedColor, engine::ColorBlock{}.pressedColor);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. The order is both the set of files to create and the expected list.
struct LocaleCase {
  const char* name;
  const char* locale;
  std::vector<std::string> order;
};

class CustomControllerLocaleTest : public CustomControllerTest, public ::testing::WithParamInterface<LocaleCase> {
 protected:
  // The old default is saved in the initialiser, before the body replaces it. The list is built
  // only later, in StartUp, so it is sorted under the new locale.
  CustomControllerLocaleTest() : saved_(icu::Locale::getDefault()) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(GetParam().locale), status);
  }
  // The default locale belongs to the whole process. Left changed, it would alter the order of
  // names in the tests that run afterwards.
  ~CustomControllerLocaleTest() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(saved_, status);
  }

 private:
  icu::Locale saved_;
};

TEST_P(CustomControllerLocaleTest, ListsTheFilesAsTheLocalesReadersOrderThem) {
  // Created in reverse, so a list that merely kept the order of creation would fail. The folder
  // "in" keeps them all out of the samples, so they form one group.
  for (auto name = GetParam().order.rbegin(); name != GetParam().order.rend(); ++name) AddFile("in/" + *name);
  StartUp();
  std::vector<std::string> labels;
  for (const Row& row : Rows()) labels.push_back(row.label);
  EXPECT_EQ(labels, GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, CustomControllerLocaleTest,
    ::testing::Values(
        // ICU's own POSIX collation is ordinal; the root one stands in for it.
        LocaleCase{"Posix", "en_US_POSIX", {"apple.obj", "Apple.obj", "banana.obj", "Banana.obj"}},
        LocaleCase{"German", "de_DE", {"apple.obj", "Banana.obj", "öl.obj", "zebra.obj"}},
        LocaleCase{"Swedish", "sv_SE", {"apple.obj", "Banana.obj", "zebra.obj", "öl.obj"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(CustomControllerTest, FilesOfTheSameNameKeepTheScanOrder) {
  const fs::path first = AddFile("one/chair.obj");
  const fs::path second = AddFile("two/chair.obj");
  // The order in which a folder is read is not fixed, so the expected order comes from a scan made
  // here. Equal names must then keep it through the sort.
  const std::vector<fs::path> scanned = FileUtility().GetFileList(data.string(), std::vector<std::string>{"*.obj"});
  StartUp();
  ASSERT_EQ(Items().size(), 2u);
  EXPECT_EQ(Items()[0]->fileInfo(), scanned[0]);
  EXPECT_EQ(Items()[1]->fileInfo(), scanned[1]);
}

TEST_F(CustomControllerTest, RefreshingRebuildsFromTheDiskAndNeverDrawsTwoLists) {
  AddFile("Samples/a.fbx");
  StartUp();
  std::vector<std::size_t> drawnRows;
  // Counts the rows at the render stage, as they would be drawn. It writes to a local vector, so
  // no frame may run after this test's body ends.
  loop->AddSystem(engine::SystemStage::Render,
                  [&] { drawnRows.push_back(controller._fileListContents->transform().childCount()); });
  // Two rebuilds within one frame. Had the old rows stayed until after rendering, the first count
  // would be 3 instead of 1.
  controller.RefreshFileList();
  controller.RefreshFileList();
  RunFrames(1);
  AddFile("new.glb");
  controller.RefreshFileList();
  RunFrames(1);
  // One row after the double refresh, then two once new.glb is on the disk.
  EXPECT_EQ(drawnRows, (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(Rows(), (std::vector<Row>{{FileTypes::Streaming, "a.fbx", sampleColor}, {FileTypes::Data, "new.glb", dataColor}}));
}

TEST_F(CustomControllerTest, AMissingDataFolderGivesOneWarningAndNoRows) {
  AddFile("a.obj");
  StartUp();
  // The list already holds a row here, so the refresh has to clear it even though the folder can
  // no longer be read.
  fs::remove_all(data);
  controller.RefreshFileList();
  RunFrames(1);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Warning, data.string() + ": directory is not found."}}));
}

TEST_F(CustomControllerTest, ShowLoadingDialogShowsThePhonesDialogFirstAndOnlyOnce) {
  StartUp();
  controller.ShowLoadingDialog();
  // The second call finds both dialogs active, so it must add nothing to the journal.
  controller.ShowLoadingDialog();
  EXPECT_EQ(shown, (std::vector<std::string>{"PhoneLoading", "GlassLoading"}));
}

TEST_F(CustomControllerTest, ARowInitialisedWithNoneKeepsTheTemplatesColoursAndClicksWithItsOwnFile) {
  // Made outside the controller's list, so nothing has subscribed to its event yet.
  auto& item = *engine::Instantiate(RowTemplate()).GetComponent<FileListItem>();
  item.Initialize(FileTypes::None, "/somewhere/Chair.FBX");
  EXPECT_EQ(item._button->colors.normalColor, templateColor);
  EXPECT_EQ(item._buttonText->text, "Chair.FBX");
  item.OnClicked();  // no subscriber: nothing happens
  std::vector<Request> clicks;
  item.FileItemClicked += engine::Delegate<void(FileTypes, fs::path)>::Handler(
      [&](FileTypes type, fs::path file) { clicks.push_back({type, file.string()}); });
  item.OnClicked();
  EXPECT_EQ(clicks, (std::vector<Request>{{FileTypes::None, "/somewhere/Chair.FBX"}}));
}

TEST_F(CustomControllerTest, YesOnATappedRowRaisesTheRequestWithoutShowingTheLoadingDialogs) {
  // Kept to compare with the request, which has to carry the full path and not just the label
  // shown in the question.
  const fs::path chair = AddFile("Samples/Rocking_Chair.glb");
  StartUp();
  TapRow("Rocking_Chair.glb");
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Streaming : Rocking_Chair.glb"}));
  EXPECT_EQ(OpenQuestion(), "Rocking_Chair.glbを読み込みますか？");
  // The controller's own object is the dialog's parent, so the dialog belongs to the phone screen.
  EXPECT_EQ(&OpenDialog()->transform().parent()->gameObject(), &controller.gameObject());
  Answer(true);
  // The request is raised while the answer is being handled, before another frame runs.
  EXPECT_EQ(requests, (std::vector<Request>{{FileTypes::Streaming, chair.string()}}));
  EXPECT_TRUE(shown.empty());
  // The dialog's object is removed only at the end of a frame, so the check for its absence needs
  // one.
  RunFrames(1);
  EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(CustomControllerTest, NoRaisesNothingAndLogsOnlyTheRequestLine) {
  AddFile("b.obj");
  StartUp();
  TapRow("b.obj");
  Answer(false);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Data : b.obj"}));
}

TEST_F(CustomControllerTest, ASecondRequestWhileAQuestionIsOpenIsDroppedAndTheFirstGoesOn) {
  const fs::path first = AddFile("a.obj");
  AddFile("b.obj");
  StartUp();
  TapRow("a.obj");
  // The second item is b.obj, since the list is sorted by name.
  Items()[1]->OnClicked();  // the overlay covers the rows, so only a scene binding gets here
  EXPECT_EQ(OpenQuestion(), "a.objを読み込みますか？");
  Answer(true);
  EXPECT_EQ(requests, (std::vector<Request>{{FileTypes::Data, first.string()}}));
  // The request line is written before the question is asked, so the refused file is logged as
  // well, followed by the warning.
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Info, "Data : a.obj"},
                                                   {LogLevel::Info, "Data : b.obj"},
                                                   {LogLevel::Warning, "Dialog is already open"}}));
}

TEST_F(CustomControllerTest, ADialogDestroyedWhileOpenEndsTheRequestAsAnUnhandledCancellation) {
  AddFile("a.obj");
  StartUp();
  TapRow("a.obj");
  DialogManager::Instance().CloseCurrentDialog();
  // Closing lets the dialog go at the end of the frame. That cancels the waiting request, which
  // surfaces in the log as an exception entry and raises no event.
  RunFrames(1);
  EXPECT_TRUE(requests.empty());
  EXPECT_EQ(log->Entries().back(), (LogEntry{LogLevel::Exception, "OperationCanceledException: The operation was canceled."}));
}

TEST_F(CustomControllerTest, APickedModelFileWithCapitalsIsAskedAboutAsItIsAndRequestedAsData) {
  // The file need not exist: the question and the request depend on the path alone. The ending is
  // matched ignoring case, but the path passed on keeps its capitals.
  const auto picker = Picker("/phone/Download/MODEL.FBX");
  StartUp();
  controller.OpenFolder();
  EXPECT_EQ(OpenDialog(), nullptr) << "the picker answers later";
  RunFrames(1);
  EXPECT_EQ(OpenQuestion(), "MODEL.FBXを読み込みますか？");
  Answer(true);
  EXPECT_EQ(requests, (std::vector<Request>{{FileTypes::Data, "/phone/Download/MODEL.FBX"}}));
  // The picker is asked for files of any type, so the check of the ending has to come after the
  // pick.
  EXPECT_EQ(picker->requests(), (std::vector<std::vector<std::string>>{{"*/*"}}));
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Picked file: /phone/Download/MODEL.FBX", "Data : MODEL.FBX"}));
}

// Each parameter is a picked path that is not taken as a model. The log line is expected, but no
// question.
class PickedOtherFileTest : public CustomControllerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PickedOtherFileTest, IsOnlyLogged) {
  Picker(GetParam());
  StartUp();
  controller.OpenFolder();
  RunFrames(1);
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Info, std::string("Picked file: ") + GetParam()}}));
}

// "model.fbx.bak" shows that only the last ending decides. The tests are named after that ending
// without its dot, so two paths with the same one would clash.
INSTANTIATE_TEST_SUITE_P(Files, PickedOtherFileTest,
                         ::testing::Values("/phone/model.gltf", "/phone/notes.txt", "/phone/model.fbx.bak"),
                         [](const auto& info) { return fs::path(info.param).extension().string().substr(1); });

TEST_F(CustomControllerTest, ACancelledPickGivesExactlyTheTwoNoPathLines) {
  Picker(std::nullopt);
  StartUp();
  controller.OpenFolder();
  RunFrames(1);
  EXPECT_EQ(OpenDialog(), nullptr);
  // The empty path is logged first and the error second. The comparison covers the whole log, so
  // any extra line fails the test.
  EXPECT_EQ(log->Entries(), (std::vector<LogEntry>{{LogLevel::Info, "localPath: "},
                                                   {LogLevel::Error, "CustomController: localDLPath is Null."}}));
}

TEST_F(CustomControllerTest, AKeptLocalFilePathStartsNoRequestAndNeverJoinsTheList) {
  // A .glb is used on purpose: OpenFolder would ask about such a file, so the missing question is
  // due to the method called and not to the ending.
  Picker("/phone/Download/kept.glb");
  StartUp();
  controller.GetLocalFilePath();
  RunFrames(1);
  // The list is rebuilt from the data folder alone, so a path picked elsewhere does not appear in
  // it.
  controller.RefreshFileList();
  RunFrames(1);
  EXPECT_EQ(OpenDialog(), nullptr);
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(log->Texts(), (std::vector<std::string>{"Picked file: /phone/Download/kept.glb"}));
}

}  // namespace
}  // namespace app
