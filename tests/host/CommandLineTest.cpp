/*
 * Tests the viewer's command line at two levels. The first tests call the parser directly and look
 * at the options or the error message it returns. The PlayerRunTest cases start the viewer as a
 * process of its own and check its exit status, its error output and what it left on disk. A
 * refused command line or data folder ends such a run with status 2. File permissions that a test
 * takes away are given back at its end, because the temporary folder is removed with the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "host/CommandLine.h"
#include "host/Player.h"
#include "tests/host/ViewerProcess.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// Starts from default PlayerOptions, so an option that is not given shows its default. The
// arguments come without the program's name. Asking the result for the alternative it does not
// hold throws, which fails the test.
std::variant<PlayerOptions, CommandLineError> Parse(std::vector<const char*> arguments) {
  return CommandLine::Parse(arguments, PlayerOptions{});
}

TEST(CommandLineTest, ReadsEveryOption) {
  const auto parsed = Parse({"--headless", "--data", "d", "--assets", "a", "--frames", "12", "--fps", "30", "--report",
                             "report.json"});
  ASSERT_TRUE(std::holds_alternative<PlayerOptions>(parsed));
  const auto& options = std::get<PlayerOptions>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.dataFolder, "d");
  EXPECT_EQ(options.assetsFolder, "a");
  EXPECT_EQ(options.frameLimit, 12);
  EXPECT_EQ(options.framesPerSecond, 30);
  EXPECT_EQ(options.reportFile, "report.json");
  // 0 and 1 are the two edges of the accepted rates: 0 is allowed as a value of its own, and
  // everything else must be at least 1, which is why 1e-9 is refused further down.
  EXPECT_EQ(std::get<PlayerOptions>(Parse({"--fps", "0"})).framesPerSecond, 0);
  EXPECT_EQ(std::get<PlayerOptions>(Parse({"--fps", "1"})).framesPerSecond, 1);
}

TEST(CommandLineTest, StartsInASceneByNameOrIndexAndReadsAKeyScript) {
  EXPECT_EQ(std::get<PlayerOptions>(Parse({})).firstScene, 0);
  // DualView is the second scene of the build list, so its name gives index 1; a number is taken
  // as the index itself.
  EXPECT_EQ(std::get<PlayerOptions>(Parse({"--scene", "DualView"})).firstScene, 1);
  EXPECT_EQ(std::get<PlayerOptions>(Parse({"--scene", "0"})).firstScene, 0);
  // An entry can give a span, as 0.1-0.2 does, or only a start time, as 0.5 does; each of the two
  // becomes one press.
  const auto options = std::get<PlayerOptions>(Parse({"--keys", "down@0.1-0.2,left@0.5"}));
  ASSERT_TRUE(options.keys);
  EXPECT_EQ(options.keys->presses().size(), 2u);
}

TEST(CommandLineTest, AValueIsTheNextArgumentWhateverItIsAndTheLastOfARepeatedOptionWins) {
  // The parser takes --headless as the folder's name and does not look at it again as an option,
  // so headless stays false. Of the two frame limits the later one counts, and 010 gives 10, where
  // reading it as octal would give 8.
  const auto options = std::get<PlayerOptions>(Parse({"--data", "--headless", "--frames", "5", "--frames", "010"}));
  EXPECT_EQ(options.dataFolder, "--headless");
  EXPECT_FALSE(options.headless);
  EXPECT_EQ(options.frameLimit, 10) << "read in base 10";
}

// One command line the parser must refuse, with the exact message. The name becomes part of the
// test's name, so it has to be unique in the table and made of letters and digits.
struct RefusedCase {
  const char* name;
  std::vector<const char*> arguments;
  std::string message;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedCommandLine : public ::testing::TestWithParam<RefusedCase> {};

// Compares the whole message, so any change to the parser's wording has to be made in the table as
// well.
TEST_P(RefusedCommandLine, SaysWhy) {
  const auto parsed = Parse(GetParam().arguments);
  ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed));
  EXPECT_EQ(std::get<CommandLineError>(parsed).message, GetParam().message);
}

// Parsing stops at the first error: FirstBadValue has two bad values, and the message names only
// 'fast'. SceneBeyondTheList uses 2 because the list of two scenes ends at index 1. The report
// cases end in the system's own error texts and need a machine on which /nonexistent does not
// exist.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(RefusedCase{"UnknownOption", {"--bogus"}, "unknown option '--bogus'"},
                      RefusedCase{"MissingValue", {"--data"}, "--data needs a value"},
                      RefusedCase{"MissingLastValue", {"--headless", "--tap"}, "--tap needs a value"},
                      RefusedCase{"UnknownAfterGoodOnes", {"--headless", "--frames", "1", "-h"}, "unknown option '-h'"},
                      RefusedCase{"APlainWord", {"model.glb"}, "unknown option 'model.glb'"},
                      RefusedCase{"FirstBadValue", {"--fps", "fast", "--frames", "ten"},
                                  "--fps needs 0 or a number of frames per second of at least 1, not 'fast'"},
                      RefusedCase{"NegativeFrames", {"--frames", "-1"}, "--frames needs a whole number of frames, not '-1'"},
                      RefusedCase{"TextFrames", {"--frames", "ten"}, "--frames needs a whole number of frames, not 'ten'"},
                      RefusedCase{"BadRate", {"--fps", "fast"},
                                  "--fps needs 0 or a number of frames per second of at least 1, not 'fast'"},
                      RefusedCase{"RateNotANumber", {"--fps", "nan"},
                                  "--fps needs 0 or a number of frames per second of at least 1, not 'nan'"},
                      RefusedCase{"InfiniteRate", {"--fps", "inf"},
                                  "--fps needs 0 or a number of frames per second of at least 1, not 'inf'"},
                      RefusedCase{"RateBelowOne", {"--fps", "1e-9"},
                                  "--fps needs 0 or a number of frames per second of at least 1, not '1e-9'"},
                      RefusedCase{"ReportInAMissingFolder", {"--report", "/nonexistent/report.json"},
                                  "--report: cannot write /nonexistent/report.json: No such file or directory"},
                      RefusedCase{"ReportOnAFolder", {"--report", "/"}, "--report: cannot write /: Is a directory"},
                      RefusedCase{"ReportBelowAFile", {"--report", "/dev/null/report.json"},
                                  "--report: cannot write /dev/null/report.json: Not a directory"},
                      RefusedCase{"InfiniteKeyTime", {"--keys", "left@inf"},
                                  "--keys: key script entry 'left@inf': 'inf' is not a time from 0 to 86400 seconds (a day)"},
                      RefusedCase{"UnknownScene", {"--scene", "Nope"},
                                  "--scene needs a scene of the build list (ModelViewer, DualView), not 'Nope'"},
                      RefusedCase{"SceneBeyondTheList", {"--scene", "2"},
                                  "--scene needs a scene of the build list (ModelViewer, DualView), not '2'"},
                      RefusedCase{"UnknownKey", {"--keys", "up@1"},
                                  "--keys: key script entry 'up@1': unknown key 'up' (left, right or down)"}),
    [](const auto& info) { return info.param.name; });

// Runs the real viewer with its output caught in files of a temporary folder, a new one for each
// test.
class PlayerRunTest : public ::testing::Test {
 protected:
  // Returns the viewer's exit status. The prefix is put before the command, which lets a test
  // start the viewer as another user.
  int RunViewer(const std::string& arguments, const std::string& prefix = "") {
    return testing::RunViewer(arguments, folder / "out.txt", folder / "err.txt", prefix);
  }
  std::string ErrorOutput() const { return testing::ReadText(folder / "err.txt"); }

  // Has to be declared before folder, since members are initialised in the order of their
  // declaration and folder takes its path from here.
  engine::testing::TempFolder temp{"player_run"};
  const fs::path folder = temp.path();
};

TEST_F(PlayerRunTest, CreatesAMissingDataFolderAndStopsAtTheFrameLimit) {
  // Neither new nor data exists yet, so the viewer has to create the parent folder as well.
  const fs::path data = folder / "new" / "data";
  EXPECT_EQ(RunViewer("--headless --fps 0 --frames 5 --data " + data.string()), 0);
  EXPECT_TRUE(fs::is_directory(data));
}

TEST_F(PlayerRunTest, RefusesADataFolderThatIsNoFolder) {
  const fs::path file = folder / "file";
  std::ofstream(file) << "x";
  EXPECT_EQ(RunViewer("--headless --fps 0 --frames 1 --data " + file.string()), 2);
  EXPECT_EQ(ErrorOutput(), "model-viewer: the data folder " + file.string() + " is not a folder\n");
}

TEST_F(PlayerRunTest, RefusesADataFolderItCannotRead) {
  const fs::path data = folder / "locked";
  fs::create_directories(data);
  // Without the read right the folder cannot be listed, although it can still be entered and
  // written to; this reaches the viewer's check for reading and no other.
  fs::permissions(data, fs::perms::owner_write | fs::perms::owner_exec);
  fs::permissions(folder, fs::perms::all);  // the unprivileged run must reach the locked folder
  // Root reads every folder: run the viewer as an unprivileged user then.
  const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  EXPECT_EQ(RunViewer("--headless --fps 0 --frames 1 --data " + data.string(), asUser), 2);
  EXPECT_EQ(ErrorOutput(), "model-viewer: cannot read the data folder " + data.string() + ": Permission denied\n");
  fs::permissions(data, fs::perms::owner_all);  // so that the fixture can remove it
}

TEST_F(PlayerRunTest, RefusesAReportItCannotWriteBeforeAnyFrame) {
  const fs::path locked = folder / "locked";
  fs::create_directories(locked);
  // The folder can be listed and entered, but no file can be created in it, so opening the report
  // for writing fails.
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  fs::permissions(folder, fs::perms::all);  // the unprivileged run must reach the locked folder
  // Root writes into every folder: run the viewer as an unprivileged user then.
  const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  const fs::path report = locked / "report.json";
  // The data folder named here does not exist either. A run that gets going would create it, so
  // its absence afterwards shows how early the refusal came.
  EXPECT_EQ(RunViewer("--headless --fps 0 --frames 1 --data " + (folder / "data").string() + " --report " +
                          report.string(),
                      asUser),
            2);
  // The closing line break makes sure that the first line is complete; whatever the viewer prints
  // after it is left open.
  EXPECT_TRUE(ErrorOutput().starts_with("model-viewer: --report: cannot write " + report.string() +
                                        ": Permission denied\n"));
  EXPECT_FALSE(fs::exists(folder / "data"));  // refused before the run began
  fs::permissions(locked, fs::perms::owner_all);  // so that the fixture can remove it
}

TEST_F(PlayerRunTest, UnknownOptionsPrintTheUsageAndExitWith2) {
  EXPECT_EQ(RunViewer("--bogus"), 2);
  EXPECT_NE(ErrorOutput().find("Usage: model-viewer"), std::string::npos);
}

}  // namespace
}  // namespace host
