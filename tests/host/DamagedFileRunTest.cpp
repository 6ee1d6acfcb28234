// The viewer asked to load a damaged or unreadable file, as a user picks one: the load fails with
// the user's text, the loading dialogs stay up as after any failed load, the player ends its run
// itself, and it leaves no fatal-error log of the Java VM, core file or temporary file behind.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/host/ViewerProcess.h"
#include "tests/import/DamagedFiles.h"
#include "tests/support/FileNames.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

class DamagedFileRunTest : public ::testing::Test {
 protected:
  // Runs the viewer in the test's folder, which is its working folder, on the picked file until its
  // load has ended; returns the exit status. asUser stands before the viewer's command.
  int PickAndLoad(const fs::path& file, const std::string& asUser = "") {
    return testing::RunViewer("--headless --fps 0 --data '" + (folder / "data").string() + "' --pick '" +
                                  file.string() + "' --answer yes --until-loaded --report '" +
                                  (folder / "r.json").string() + "'",
                              folder / "out.txt", folder / "err.txt", "cd '" + folder.string() + "' && " + asUser);
  }
  std::string Read(const char* file) const { return testing::ReadText(folder / file); }

  // The end of a failed load, as the user and the report see it.
  void ExpectAFailedLoad(int status, const std::string& error, const std::string& userMessage) {
    EXPECT_EQ(status, 1) << Read("err.txt");
    EXPECT_THAT(Read("err.txt"), HasSubstr("model-viewer: --until-loaded: the model load failed"));
    EXPECT_THAT(Read("out.txt"), HasSubstr("Info: OnError : LoadError: "));
    EXPECT_THAT(Read("out.txt"), HasSubstr(error));
    EXPECT_THAT(Read("out.txt"), HasSubstr("Error: " + userMessage));
    const auto report = nlohmann::json::parse(Read("r.json"));
    EXPECT_EQ(report["loadingDialogs"]["phone"]["shown"], true);
    EXPECT_EQ(report["loadingDialogs"]["glasses"]["shown"], true);
    EXPECT_TRUE(report["model"].is_null());
  }

  engine::testing::TempFolder temp{"damaged_run"};
  const fs::path folder = temp.path();
};

class DamagedFileTableRunTest : public DamagedFileRunTest,
                                public ::testing::WithParamInterface<engine::testing::DamagedFile> {};

TEST_P(DamagedFileTableRunTest, FailsTheLoadAndLeavesNothingBehind) {
  const auto& damaged = GetParam();
  const fs::path file = folder / damaged.file;
  std::ofstream(file, std::ios::binary) << damaged.bytes();
  ExpectAFailedLoad(PickAndLoad(file), damaged.error, damaged.userMessage);
  EXPECT_THAT(engine::testing::FileNames(folder),
              UnorderedElementsAre("data", damaged.file, "err.txt", "out.txt", "r.json"));
  EXPECT_THAT(engine::testing::FileNames(folder / "data"), ElementsAre("Samples"));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTableRunTest, ::testing::ValuesIn(engine::testing::DamagedFiles()),
                         [](const auto& info) { return info.param.name; });

TEST_F(DamagedFileRunTest, AFileTheUserMayNotReadSaysSo) {
  const fs::path file = folder / "private.glb";
  std::ofstream(file) << "glTF";
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
  fs::permissions(folder, fs::perms::all);  // the unprivileged run must reach the folder
  // Root reads every file: run the viewer as an unprivileged user then.
  const std::string asUser = ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
  ExpectAFailedLoad(PickAndLoad(file, asUser), "Cannot open \"private.glb\": Permission denied",
                    "ファイルにアクセスできません");
}

}  // namespace
}  // namespace host
