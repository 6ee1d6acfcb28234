// Files and folders: existence, deletion, creation, and the atomic asynchronous write that never
// leaves a partial file at its destination.

#include "engine/io/File.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/Directory.h"
#include "engine/io/IOException.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/OperationCanceledException.h"
#include "tests/io/RunUntil.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class FileTest : public testing::EngineTest {
 protected:
  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  // A file that cannot be opened reads as an empty string, the same as an empty file.
  static std::string Read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    return content.str();
  }

  // Includes names that start with a dot, so a leftover temporary shows up. Sorted, because a
  // directory iterator promises no order.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Runs frames until the write has completed on the main thread.
  void Finish(const Task<void>& write) {
    // The completion is delivered by a frame, so blocking on the task here would hold up the very
    // frames it waits for.
    ASSERT_TRUE(testing::RunUntil([&] { RunFrames(1); }, [&] { return write.IsCompleted(); }));
  }

  testing::TempFolder temp{"file_test"};
  // Declared after temp, as members are initialised in that order and this one takes its path.
  const std::filesystem::path folder = temp.path();
};

TEST_F(FileTest, ExistsOnlyForSomethingThatIsNotAFolder) {
  std::ofstream(PathOf("model.glb")) << "glb";
  // The folder has a model's name, so the answer must come from the file system and not from the
  // extension.
  std::filesystem::create_directory(PathOf("Rocking_Chair.glb"));

  EXPECT_TRUE(File::Exists(PathOf("model.glb")));
  EXPECT_FALSE(File::Exists(PathOf("Rocking_Chair.glb")));
  EXPECT_FALSE(File::Exists(PathOf("missing.glb")));
}

TEST_F(FileTest, DeleteRemovesAFileAndAcceptsAMissingOne) {
  std::ofstream(PathOf("model.glb")) << "glb";
  std::filesystem::create_directory(PathOf("folder.glb"));

  File::Delete(PathOf("model.glb"));
  EXPECT_FALSE(File::Exists(PathOf("model.glb")));
  EXPECT_NO_THROW(File::Delete(PathOf("missing.glb")));
  // The folder is empty, a case in which std::filesystem::remove would succeed, yet Delete must
  // refuse it.
  EXPECT_THROW(File::Delete(PathOf("folder.glb")), IOException);
}

TEST_F(FileTest, DirectoryIsCreatedWithItsParents) {
  // Both levels are missing, so one call has to create data and then Samples.
  const std::string nested = PathOf("data/Samples");
  EXPECT_FALSE(Directory::Exists(nested));
  Directory::CreateDirectory(nested);
  EXPECT_TRUE(Directory::Exists(nested));
  EXPECT_NO_THROW(Directory::CreateDirectory(nested));
}

TEST_F(FileTest, DirectoryCannotBeCreatedWhereAFileStands) {
  std::ofstream(PathOf("Samples")) << "not a folder";
  // Here the file stands in the place of a parent, in the next line in that of the folder itself.
  EXPECT_THROW(Directory::CreateDirectory(PathOf("Samples/inner")), IOException);
  EXPECT_THROW(Directory::CreateDirectory(PathOf("Samples")), IOException);
}

TEST_F(FileTest, WriteCreatesOrReplacesTheWholeFileAndLeavesNothingElse) {
  const std::string content = "MTB Full Suspension";
  const Task<void> created = File::WriteAllBytesAsync(PathOf("MTB Full Suspension.mtl"), content);
  Finish(created);
  // Result throws what went wrong in the write, so this also shows that it succeeded.
  EXPECT_NO_THROW(created.Result());
  EXPECT_EQ(Read(PathOf("MTB Full Suspension.mtl")), content);

  const Task<void> replaced = File::WriteAllBytesAsync(PathOf("MTB Full Suspension.mtl"), std::string("new"));
  Finish(replaced);
  EXPECT_EQ(Read(PathOf("MTB Full Suspension.mtl")), "new");
  EXPECT_THAT(Names(), ElementsAre("MTB Full Suspension.mtl"));
}

TEST_F(FileTest, WriteRemovesWhatAKilledWriteOfThatFileLeftAndNothingElse) {
  // No process has the number pid_max: the one that left this temporary is gone.
  std::ifstream pidMax("/proc/sys/kernel/pid_max");
  long gone = 0;
  pidMax >> gone;
  // A temporary is named after its destination, then a process number, a second number and tmp.
  // The process number tells an abandoned file from one still being written.
  const std::string stale = ".a.png." + std::to_string(gone) + ".0.tmp";
  const std::string inFlight = ".a.png.1.0.tmp";  // process 1 runs as long as the machine does
  const std::string otherFile = ".b.png." + std::to_string(gone) + ".0.tmp";
  // One number short of a temporary's name, so it must be left alone even though its process is
  // gone.
  const std::string notTemporary = ".a.png." + std::to_string(gone) + ".tmp";
  for (const auto& name : {stale, inFlight, otherFile, notTemporary}) std::ofstream(PathOf(name)) << "partial";

  Finish(File::WriteAllBytesAsync(PathOf("a.png"), std::string("png")));
  // Only the stale file is missing. In byte order a leading dot comes before a letter, and '1.'
  // before a longer process number, since a dot sorts before the digits.
  EXPECT_THAT(Names(), ElementsAre(inFlight, notTemporary, otherFile, "a.png"));
}

TEST_F(FileTest, WriteCompletesOnTheMainThreadAtTheQueueStage) {
  // No frame runs between this call and the check, so the task is still open even if the worker is
  // already done.
  const Task<void> write = File::WriteAllBytesAsync(PathOf("a.png"), std::string("png"));
  EXPECT_FALSE(write.IsCompleted()) << "the worker's completion waits for a frame";
  Finish(write);
}

TEST_F(FileTest, WriteCancelledPartWayLeavesNoFile) {
  // Big enough that the worker is still writing when the token is cancelled right after the start.
  const std::vector<char> content(std::size_t{64} << 20, 'x');
  CancellationTokenSource source;
  const Task<void> write = File::WriteAllBytesAsync(PathOf("HumanHeart_FBX.fbx"), content, source.Token());
  // Cancelling does not complete the task at once; Finish still has to run frames until the
  // worker's end is reported.
  source.Cancel();
  Finish(write);

  EXPECT_TRUE(write.IsCanceled());
  EXPECT_THROW(write.Result(), OperationCanceledException);
  // Neither the destination nor a half-written temporary may remain.
  EXPECT_TRUE(Names().empty());
}

TEST_F(FileTest, WriteWithATokenCancelledBeforehandTouchesNothing) {
  std::ofstream(PathOf("a.png")) << "old";
  CancellationTokenSource source;
  source.Cancel();
  const Task<void> write = File::WriteAllBytesAsync(PathOf("a.png"), std::string("new"), source.Token());

  // Checked without running a frame: a token cancelled beforehand ends the task within the call.
  EXPECT_TRUE(write.IsCanceled());
  EXPECT_EQ(Read(PathOf("a.png")), "old");
}

TEST_F(FileTest, WriteThatRunsOutOfRoomLeavesTheDestinationAsItWas) {
  std::ofstream(PathOf("Rocking_Chair.glb")) << "old";
  // A file-size limit makes the disk "full" after 1 MiB for this process alone.
  rlimit previous{};
  ::getrlimit(RLIMIT_FSIZE, &previous);
  // By default this signal ends the process when a write passes the limit. Ignored, it lets the
  // write fail with an error, the "File too large" expected below.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = previous;
  // Lowers the soft limit alone; the hard limit stays, so the process may raise the soft one again
  // afterwards.
  limited.rlim_cur = std::size_t{1} << 20;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);

  // 4 MiB against a limit of 1 MiB: the write starts well and fails part way.
  const Task<void> write = File::WriteAllBytesAsync(PathOf("Rocking_Chair.glb"), std::vector<char>(4 << 20, 'x'));
  Finish(write);
  ::setrlimit(RLIMIT_FSIZE, &previous);
  // Limit and handler are put back before the checks of the result, so a check that ends the test
  // does not carry them into later ones.
  std::signal(SIGXFSZ, previousHandler);

  ASSERT_TRUE(write.IsFaulted());
  try {
    write.Result();
  } catch (const IOException& e) {
    EXPECT_THAT(e.what(), HasSubstr("Rocking_Chair.glb"));
    EXPECT_THAT(e.what(), HasSubstr("File too large"));
  }
  // The old content is intact because the new bytes never went into the destination itself.
  EXPECT_EQ(Read(PathOf("Rocking_Chair.glb")), "old");
  EXPECT_THAT(Names(), ElementsAre("Rocking_Chair.glb"));
}

TEST_F(FileTest, WriteIntoAMissingFolderFails) {
  // Samples does not exist, and a write does not create it: the task faults and the folder stays
  // empty.
  const Task<void> write = File::WriteAllBytesAsync(PathOf("Samples/a.png"), std::string("png"));
  Finish(write);
  EXPECT_THROW(write.Result(), IOException);
  EXPECT_TRUE(Names().empty());
}

}  // namespace
}  // namespace engine
