// The lazy recursive scan: which files match, a missing folder, entries whose type cannot be read,
// and a walk that fails part-way.

#include "app/File/FileUtility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/LogLevel.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAreArray;

// Exercises a recursive file scan on folders built under a temporary root. Tests create files with
// Add and compare the paths it returned with what the scan lists. Where access rights matter,
// ScanAsNobody forks a child that gives up root, scans, and sends tagged lines back through a
// pipe, which the parent parses into a LockedScan. Those tests set the permissions before the fork
// and restore them after it, because the child sees the folders as they stand on disk.
const std::vector<std::string> modelPatterns = {"*.obj", "*.fbx", "*.glb"};

class FileUtilityTest : public engine::testing::EngineTest {
 protected:
  // Parent folders are made first because an ofstream does not create them. The stream is a
  // temporary, so the file is written and closed before the path is returned.
  fs::path Add(const std::string& relativePath) const {
    const fs::path path = root / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
    return path;
  }
  std::vector<fs::path> Scan(const std::vector<std::string>& patterns = modelPatterns) const {
    return FileUtility().GetFileList(root.string(), patterns);
  }

  // Must stay declared before root: members are initialised in declaration order, and root reads
  // the path of this one.
  engine::testing::TempFolder rootFolder{"file_scan"};
  const fs::path root = rootFolder.path();
};

TEST_F(FileUtilityTest, FindsEveryFileWhoseLastExtensionMatchesInAnyCaseAtAnyDepth) {
  // A name that is nothing but ".obj" counts as a match, although
  // std::filesystem::path::extension() gives an empty result for it. The folder "folder.obj" is
  // expected only through the file inside it, not as an entry of its own.
  const std::vector<fs::path> models = {Add("a.obj"), Add("sub/c.GLB"), Add("Chair.FBX"), Add(".obj"),
                                        Add(".hidden/deep/er/x.fbx"), Add("folder.obj/inner.glb")};
  // Near misses: a model extension that is not the last one, no dot at all, a dot with nothing
  // behind it, and a hidden name whose last extension is .txt.
  for (const char* other : {"b.txt", "model.obj.bak", "noext", "obj", "trailing.", "sub/.glb.txt"}) Add(other);
  EXPECT_THAT(Scan(), UnorderedElementsAreArray(models));
  // Two patterns here fit the same files, and the matcher also compares how often an element
  // occurs, so a file listed once per pattern would fail. The .glb files, models[1] and models[5],
  // drop out because no pattern names them.
  EXPECT_THAT(Scan({"*.OBJ", "*.obj", "**.Fbx"}), UnorderedElementsAreArray({models[0], models[2], models[3], models[4]}));
  EXPECT_TRUE(log->Texts().empty());
}

TEST_F(FileUtilityTest, NoPatternsMatchNothing) {
  Add("a.obj");
  EXPECT_TRUE(Scan({}).empty());
  EXPECT_TRUE(log->Texts().empty());
}

TEST_F(FileUtilityTest, AFolderThatIsNotThereGivesOneWarningAndAnEmptyList) {
  const fs::path file = Add("file.obj");
  // The second path exists but is a regular file; it gets the same warning as a path that does not
  // exist.
  for (const fs::path& missing : {root / "missing", file}) {
    EXPECT_TRUE(FileUtility().GetFileList(missing.string(), modelPatterns).empty());
  }
  EXPECT_EQ(log->Entries(), (std::vector<engine::LogEntry>{
                                {engine::LogLevel::Warning, (root / "missing").string() + ": directory is not found."},
                                {engine::LogLevel::Warning, file.string() + ": directory is not found."}}));
}

// What a scan by an unprivileged user returned and logged, and, for a tree with an unreadable
// folder "locked", what it should have returned: the model files listed before that folder, in the
// folder's own order.
struct LockedScan {
  std::vector<std::string> logLines;
  std::vector<std::string> found;
  // Compared in order with found. Without an entry named "locked" the listing runs to its end, so
  // this then holds all the .obj names directly in the scanned folder.
  std::vector<std::string> expected;
};

// Runs in a child process, so that the user can be dropped even when the tests run as root.
LockedScan ScanAsNobody(const fs::path& root, engine::CaptureLogSink& log) {
  // The child writes to channel[1] and the parent reads from channel[0]; each closes the end it
  // does not use.
  int channel[2];
  if (::pipe(channel) != 0) throw std::runtime_error("no pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // Root would pass the permission bits, so it has to be given up before the scan. The user id
    // goes last, since changing the groups needs the privilege that setuid drops. _exit skips
    // destructors and exit handlers, so the child does not tear down its copy of the parent's
    // fixture.
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    std::ostringstream out;
    for (const auto& path : FileUtility().GetFileList(root.string(), modelPatterns)) out << "found " << path.string() << "\n";
    // Reads the raw directory order, because where "locked" falls among the files is up to the
    // file system. If it lists model3.obj, model7.obj, locked, model1.obj, only the first two are
    // expected.
    if (DIR* folder = ::opendir(root.c_str())) {
      for (dirent* entry = ::readdir(folder); entry != nullptr; entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "locked") break;
        if (name.ends_with(".obj")) out << "expected " << (root / name).string() << "\n";
      }
      ::closedir(folder);
    }
    // Since the fork the child logs into its own copy of the sink, which the parent cannot see, so
    // the texts travel in the report.
    for (const auto& text : log.Texts()) out << "log " << text << "\n";
    const std::string report = out.str();
    // A short or failed write becomes exit status 4, so the parent does not take a truncated
    // report for a complete one.
    const bool written = ::write(channel[1], report.data(), report.size()) == static_cast<ssize_t>(report.size());
    ::_exit(written ? 0 : 4);
  }
  ::close(channel[1]);
  std::string report;
  char buffer[4096];
  // Drains the pipe before waiting for the child: a child blocked on a full pipe could not exit,
  // and both would hang. The loop ends when no write end is open any more, which is why the parent
  // closed its own first.
  for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Covers death by a signal as well as the child's own statuses, 3 for a failed change of user
  // and 4 for an incomplete report.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the scanning child failed");

  LockedScan scan;
  std::istringstream lines(report);
  for (std::string line; std::getline(lines, line);) {
    // Splits at the first space only, so later spaces stay in the text: "log File scan error: x"
    // gives the kind "log" and the text "File scan error: x". A record has to fit on one line, or
    // its remainder would be parsed as a record of its own.
    const auto space = line.find(' ');
    const std::string kind = line.substr(0, space), text = line.substr(space + 1);
    (kind == "found" ? scan.found : kind == "expected" ? scan.expected : scan.logLines).push_back(text);
  }
  return scan;
}

TEST_F(FileUtilityTest, AWalkThatFailsPartWayReturnsWhatItFoundBeforeAndLogsOneError) {
  // With twenty files the locked folder may come anywhere in the listing, so the expected part is
  // worked out in the child rather than fixed here.
  for (int i = 0; i < 20; ++i) Add("model" + std::to_string(i) + ".obj");
  Add("locked/hidden.obj");
  // Other users must be able to list and enter the root itself, or the scan would fail there and
  // not at the locked folder.
  fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(root / "locked", fs::perms::none);
  const LockedScan scan = ScanAsNobody(root, *log);
  fs::permissions(root / "locked", fs::perms::owner_all);

  // Order counts here: the result must be exactly the run of files listed before the locked
  // folder.
  EXPECT_EQ(scan.found, scan.expected);
  ASSERT_EQ(scan.logLines.size(), 1u);
  EXPECT_THAT(scan.logLines[0], ::testing::StartsWith("File scan error: "));
  EXPECT_THAT(scan.logLines[0], ::testing::HasSubstr("Permission denied"));
}

// An entry of the data folder that is no readable regular file; it is made beside ordinary ones.
struct OddEntryCase {
  std::string name;
  // Gets the folder that is scanned and a sibling beside it that is not, so a link can point to
  // something outside the scan.
  std::function<void(const fs::path& data, const fs::path& outside)> make;
};

void PrintTo(const OddEntryCase& entry, std::ostream* out) { *out << entry.name; }

class FileUtilityOddEntryTest : public FileUtilityTest, public ::testing::WithParamInterface<OddEntryCase> {};

TEST_P(FileUtilityOddEntryTest, IsSkippedAndEveryOrdinaryFileIsStillListed) {
  std::vector<fs::path> ordinary;
  for (int i = 0; i < 20; ++i) ordinary.push_back(Add("data/model" + std::to_string(i) + ".obj"));
  ordinary.push_back(Add("data/sub/deep.glb"));
  Add("outside/locked/secret.obj");
  const fs::path data = root / "data";
  // The entry is made while the test still has full access; the rights are taken away only
  // afterwards.
  GetParam().make(data, root / "outside");
  fs::permissions(root, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(root / "outside" / "locked", fs::perms::none);
  const LockedScan scan = ScanAsNobody(data, *log);
  fs::permissions(root / "outside" / "locked", fs::perms::owner_all);

  // The report carries strings, turned back into paths to compare with what Add returned.
  std::vector<fs::path> found(scan.found.begin(), scan.found.end());
  // An exact match shows two things: the odd entry is left out, and the walk goes on past it to
  // the remaining files and the subfolder.
  EXPECT_THAT(found, UnorderedElementsAreArray(ordinary));
  EXPECT_THAT(scan.logLines, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FileUtilityOddEntryTest,
    ::testing::Values(
        OddEntryCase{"LinkLoop", [](const fs::path& data, const fs::path&) {
                       // The link points to itself, so following it to learn its type ends in an
                       // error.
                       fs::create_symlink(data / "loop.obj", data / "loop.obj");
                     }},
        OddEntryCase{"LinkIntoAnUnreadableFolder", [](const fs::path& data, const fs::path& outside) {
                       // The target exists and matches by name, but its type cannot be read
                       // through the locked folder.
                       fs::create_symlink(outside / "locked" / "secret.obj", data / "secret.obj");
                     }},
        OddEntryCase{"DanglingLink", [](const fs::path& data, const fs::path&) {
                       fs::create_symlink(data / "gone.obj", data / "dangling.obj");
                     }},
        OddEntryCase{"Fifo", [](const fs::path& data, const fs::path&) {
                       // Its type can be read, and the name matches; it is left out for not being
                       // a regular file.
                       ASSERT_EQ(::mkfifo((data / "pipe.obj").c_str(), 0644), 0);
                     }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace app
