/*
 * Runs the file picker's screen on a small temporary folder tree, tapping its rows and buttons by
 * object name and comparing the rows, the status text and the answers given. The fixture collects
 * answers through a callback, so a test can tell no answer yet (an empty list) from a cancelled
 * pick (one entry without a path). The last test goes through the installed FilePicker interface
 * instead of opening the screen itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Find.h"
#include "engine/io/FilePicker.h"
#include "engine/present/FilePickerScreen.h"
#include "engine/present/InteractiveFilePicker.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/UiFixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class FilePickerScreenTest : public testing::UiFixture {
 protected:
  // create_directories makes the root along with models if need be, so it comes before the files.
  // Each temporary stream creates an empty file and closes it at once; only the names matter here.
  FilePickerScreenTest() {
    fs::create_directories(root / "models");
    std::ofstream(root / "b.obj");
    std::ofstream(root / "A.fbx");
    std::ofstream(root / "models" / "c.glb");
  }
  // The loop goes first: an open picker answers as it is destroyed, into answers below.
  ~FilePickerScreenTest() override { loop.reset(); }

  FilePickerScreen& OpenPicker(const fs::path& folder) {
    // The callback writes into this fixture, so the picker must not outlive it.
    return FilePickerScreen::Open(folder, [this](std::optional<std::string> path) {
      answers.push_back(std::move(path));
    });
  }
  // Taps the picker's element of that name where it stands, and lets a frame pass.
  void TapOn(const std::string& name) {
    GameObject* element = GameObject::Find(name);
    // A failed ASSERT leaves only this helper, so the calling test goes on after it with a failure
    // recorded.
    ASSERT_NE(element, nullptr) << name;
    const auto& rect = *element->GetComponent<RectTransform>();
    Tap(rect.LocalPointToScreenPoint(rect.rect().center()));
    RunFrames(1);
  }
  // The rows shown, in order.
  static std::vector<std::string> Rows() {
    std::vector<std::string> names;
    const Transform& content = GameObject::Find("Content")->transform();
    for (std::size_t i = 0; i < content.childCount(); ++i) names.push_back(content.GetChild(i).gameObject().name);
    return names;
  }
  static const FilePickerScreen* Picker() { return FindObjectOfType<FilePickerScreen>(); }
  static std::string Status() { return GameObject::Find("Status")->GetComponent<Text>()->text; }

  // Members are initialised in this order: root reads temp, so temp has to stay above it.
  testing::TempFolder temp{"file_picker"};
  const fs::path root = temp.path();
  std::vector<std::optional<std::string>> answers;
};

TEST_F(FilePickerScreenTest, ShowsFoldersFirstThenFilesAndAFolderRowOpensTheFolder) {
  OpenPicker(root);
  RunFrames(1);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"models/", "A.fbx", "b.obj"}));
  TapOn("models/");
  EXPECT_EQ(Picker()->folder(), root / "models");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"c.glb"}));
  TapOn("c.glb");
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{(root / "models" / "c.glb").string()}));
  EXPECT_EQ(Picker(), nullptr) << "an answer closes the picker";
}

TEST_F(FilePickerScreenTest, UpGoesToTheFileSystemsRootHomeToTheHomeFolderAndCancelAnswersWithNoPath) {
  OpenPicker(root / "models");
  // Each tap climbs one level, so /a/b/models takes three. The limit of 64 ends the loop if the
  // button stops working.
  for (int i = 0; i < 64 && Picker()->folder() != "/"; ++i) TapOn("UpButton");
  EXPECT_EQ(Picker()->folder(), "/");
  TapOn("UpButton");
  EXPECT_EQ(Picker()->folder(), "/") << "the root has nothing above it";
  // HOME is changed after the picker has opened, so the button has to read it when tapped.
  setenv("HOME", root.c_str(), 1);
  TapOn("HomeButton");
  EXPECT_EQ(Picker()->folder(), root);
  TapOn("CancelButton");
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
  EXPECT_EQ(Picker(), nullptr);
}

TEST_F(FilePickerScreenTest, AFolderThatCannotBeReadIsShownAsSuchAndThePickerStaysOpen) {
  FilePickerScreen& picker = OpenPicker(root);
  // The folder goes after the picker has listed it, and Show is called directly to enter a folder
  // that is no longer there.
  fs::remove_all(root / "models");
  picker.Show(root / "models");
  RunFrames(1);
  EXPECT_TRUE(Status().starts_with(FilePickerScreen::unreadableText)) << Status();
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(answers.empty());
  TapOn("UpButton");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"A.fbx", "b.obj"}));
  EXPECT_EQ(Status(), "");
}

TEST_F(FilePickerScreenTest, APickerGoneBeforeItsAnswerAnswersWithNoPath) {
  OpenPicker(root);
  Object::Destroy(GameObject::Find("FilePicker"));
  RunFrames(1);
  EXPECT_EQ(answers, (std::vector<std::optional<std::string>>{std::nullopt}));
}

TEST_F(FilePickerScreenTest, TheInstalledPickerOpensInTheDataFolderAndAnswersOnTheMainThread) {
  // The data folder must be set before PickFile, as the picker opens there.
  Application::SetPersistentDataPath(root.string());
  FilePicker::Install(std::make_shared<InteractiveFilePicker>());
  std::optional<std::string> picked;
  // The callback holds a local by reference, so the answer must come while this body still runs;
  // the extra frame after the tap gives it time to be delivered.
  FilePicker::PickFile([&](std::optional<std::string> path) { picked = std::move(path); }, {"*/*"});
  RunFrames(1);
  ASSERT_NE(Picker(), nullptr);
  EXPECT_EQ(Picker()->folder(), root);
  TapOn("b.obj");
  RunFrames(1);
  EXPECT_EQ(picked, (root / "b.obj").string());
}

}  // namespace
}  // namespace engine
