// The viewer driven from its command line: the rows it lists, a tapped row and a picked file
// confirmed through the dialog, and the exit status when a named row or dialog is not there.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/CommandLine.h"
#include "tests/host/ViewerProcess.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(DriverOptionsTest, ReadTheScript) {
  // A row's name with spaces is one argument here, because no shell splits the list.
  const auto parsed = CommandLine::Parse(
      std::vector<const char*>{"--list", "--tap", "MTB Full Suspension.obj", "--pick", "/a/B.glb", "--answer", "no"}, {});
  ASSERT_TRUE(std::holds_alternative<PlayerOptions>(parsed));
  const auto& options = std::get<PlayerOptions>(parsed);
  EXPECT_TRUE(options.listRows);
  EXPECT_EQ(options.tapRow, "MTB Full Suspension.obj");
  EXPECT_TRUE(options.pick);
  EXPECT_EQ(options.pickedPath, "/a/B.glb");
  EXPECT_EQ(options.answerYes, false);

  // --pick-cancel drops the path that an earlier --pick gave.
  const auto cancelled = CommandLine::Parse(std::vector<const char*>{"--pick", "/a/B.glb", "--pick-cancel"}, {});
  EXPECT_EQ(std::get<PlayerOptions>(cancelled).pickedPath, std::nullopt);
  const auto refused = CommandLine::Parse(std::vector<const char*>{"--answer", "maybe"}, {});
  EXPECT_EQ(std::get<CommandLineError>(refused).message, "--answer needs yes or no, not 'maybe'");
}

class HeadlessDriverTest : public ::testing::Test {
 protected:
  // The files stay empty, as the tests only need their names in the list. One lies in a subfolder
  // and the other has an upper-case extension, so the listing has to cope with both.
  HeadlessDriverTest() {
    fs::create_directories(folder / "data" / "more");
    std::ofstream(folder / "data" / "more" / "apple.obj");
    std::ofstream(folder / "data" / "Banana.FBX");
  }

  // Puts the script after the common options. The single quotes keep a path with spaces together
  // in the shell, and a script has to quote its own names in the same way.
  int Run(const std::string& arguments) {
    return testing::RunViewer("--headless --fps 0 --data '" + (folder / "data").string() + "' " + arguments,
                              folder / "out.txt", folder / "err.txt");
  }
  // Returns the lines that begin with start, in file order; the empty default lets every beginning
  // through. A file that cannot be opened gives an empty list.
  std::vector<std::string> Lines(const char* file, const std::string& start = "") const {
    std::ifstream in(folder / file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      // These two kinds of line are dropped whatever start asks for, so that tests can compare the
      // remaining lines exactly.
      if (line.starts_with(start) && !line.starts_with("Info: File: ") && !line.starts_with("Info: Overall")) lines.push_back(line);
    }
    return lines;
  }

  engine::testing::TempFolder temp{"headless_driver"};
  const fs::path folder = temp.path();
};

TEST_F(HeadlessDriverTest, ListsTheRowsOnceTheSamplesAreInPlace) {
  EXPECT_EQ(Run("--list"), 0);
  // The list comes after OnCopyCompleted, since the sample rows need the copied files. A row is
  // its type, a tab and the file name. apple.obj stands before Banana.FBX, which a plain byte
  // order would reverse, as 'B' is 66 and 'a' is 97.
  EXPECT_THAT(Lines("out.txt"),
              ElementsAre(HasSubstr("CustomController - Start : "), "Info: OnCopyCompleted", "Streaming\tHumanHeart_FBX.fbx",
                          "Streaming\tMTB Full Suspension.obj", "Streaming\tRocking_Chair.glb",
                          "Streaming\tWomWithPaddleFree.glb", "Data\tapple.obj", "Data\tBanana.FBX"));
}

TEST_F(HeadlessDriverTest, ATappedRowIsAskedAboutAndAnswered) {
  EXPECT_EQ(Run("--tap 'MTB Full Suspension.obj' --answer yes"), 0);
  EXPECT_THAT(Lines("out.txt", "Info: Streaming"), ElementsAre("Info: Streaming : MTB Full Suspension.obj"));
  EXPECT_TRUE(Lines("err.txt").empty());
}

TEST_F(HeadlessDriverTest, APickedFileGoesDownTheSameRoadAndACancelledPickLogsTheNoPathLines) {
  // The path need not name an existing file, because the answer no starts no load.
  EXPECT_EQ(Run("--pick /phone/Download/MODEL.FBX --answer no"), 0);
  // Other log lines may stand between these, and their order is not checked.
  EXPECT_THAT(Lines("out.txt"), ::testing::IsSupersetOf({"Info: Picked file: /phone/Download/MODEL.FBX", "Info: Data : MODEL.FBX"}));
  EXPECT_EQ(Run("--pick-cancel"), 0);
  EXPECT_THAT(Lines("out.txt"), ::testing::IsSupersetOf({"Info: localPath: ", "Error: CustomController: localDLPath is Null."}));
}

TEST_F(HeadlessDriverTest, ARowBelowTheListsEndIsScrolledIntoViewBeforeItIsTapped) {
  // Forty rows do not fit the screen: the last lies where the buttons are until the list scrolls.
  for (int i = 1; i <= 40; ++i) std::ofstream(folder / "data" / ("model" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".obj"));
  // The numbers are padded to two digits, so model40.obj sorts last; apple.obj and Banana.FBX come
  // before all the models.
  EXPECT_EQ(Run("--tap model40.obj --answer no"), 0) << testing::ReadText(folder / "err.txt");
  EXPECT_THAT(Lines("out.txt", "Info: Data"), ElementsAre("Info: Data : model40.obj"));
}

TEST_F(HeadlessDriverTest, ARowOrDialogThatIsNotThereEndsTheRunWithStatus1) {
  // A script that cannot be carried out gives status 1, unlike a refused command line, which gives
  // 2.
  EXPECT_EQ(Run("--tap missing.obj --answer yes"), 1);
  // Exactly one line is expected after each of the three runs, which works because every run
  // starts err.txt afresh.
  EXPECT_THAT(Lines("err.txt"), ElementsAre("model-viewer: no row is named missing.obj"));
  // A .txt file is no model, so picking it opens no dialog and the answer has nothing to go to.
  EXPECT_EQ(Run("--pick /phone/notes.txt --answer yes"), 1);
  EXPECT_THAT(Lines("err.txt"), ElementsAre("model-viewer: no dialog is open to answer yes"));
  EXPECT_EQ(Run("--frames 1 --list"), 1) << "the list comes in the first frame, the script in the next";
  EXPECT_THAT(Lines("err.txt"), ElementsAre("model-viewer: the run ended before the script was done"));
}

}  // namespace
}  // namespace host
