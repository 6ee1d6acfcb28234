// Sample start-up: the immediate ready event when all samples exist, the copy run and its log
// lines, failed files, teardown in the middle of a run, and failing ready subscribers.

#include "app/Manager/SampleFileManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/LogLevel.h"
#include "tests/app/SampleFolderTest.h"
#include "tests/io/LoopbackHttpServer.h"

namespace app {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Copier = StreamingAssetsCopier;

// The fixture counts two events apart: SampleFilesReady, which belongs to one manager, and the
// copier's static OnCopyCompleted. Ready without an ended run therefore means that the manager
// found all samples and copied nothing.
class SampleFileManagerTest : public testing::SampleFolderTest {
 protected:
  // OnCopyCompleted is static and outlives every test, so the destructor must take the same
  // handler off again. Left in place, it would call into a destroyed fixture during the next
  // test's run.
  SampleFileManagerTest() { Copier::OnCopyCompleted += onRunEnded; }
  ~SampleFileManagerTest() override { Copier::OnCopyCompleted -= onRunEnded; }

  // A manager on its own object; it starts in the next frame.
  SampleFileManager& AddManager() {
    manager = &engine::GameObject::Create("SampleFileManager").AddComponent<SampleFileManager>();
    // The handler must be added before the next frame runs, because with all samples present the
    // event is raised inside Start and is not repeated for late subscribers.
    manager->SampleFilesReady += onReady;
    return *manager;
  }

  SampleFileManager* manager = nullptr;
  // The count adds up over all managers a test creates, so a second manager's event brings it to
  // 2.
  int ready = 0;
  int runsEnded = 0;
  engine::Delegate<void()>::Handler onReady{[this] { ++ready; }};
  engine::Delegate<void()>::Handler onRunEnded{[this] { ++runsEnded; }};
};

TEST_F(SampleFileManagerTest, AllSamplesPresentRaisesReadyInsideStartWithoutARun) {
  for (const auto& name : testing::sampleNames) WriteSample(name);
  AddManager();
  EXPECT_EQ(ready, 0);
  RunFrames(1);  // Start

  EXPECT_EQ(ready, 1);
  EXPECT_THAT(log->Texts(), ElementsAre("OnCopyCompleted"));
  // The logged "OnCopyCompleted" is thus the manager's own line; the copier's event of that name
  // never fired.
  EXPECT_EQ(runsEnded, 0);

  int late = 0;
  manager->SampleFilesReady += engine::Delegate<void()>::Handler([&] { ++late; });
  RunFrames(5);
  EXPECT_EQ(late, 0) << "the manager keeps no record of readiness";
  EXPECT_EQ(ready, 1);
}

TEST_F(SampleFileManagerTest, NoSamplePresentCopiesThemAllLoggingEachStepThenRaisesReady) {
  WriteAssets();
  AddManager();
  ASSERT_TRUE(RunUntil([&] { return ready > 0; }));

  const auto lines = log->Texts(engine::LogLevel::Info);
  // Each file: its progress (1 when the read ends within a frame), its completion, the overall line.
  ASSERT_EQ(lines.size(), 18u * 3 + 1);
  // One file of 18 is 5.56 percent, which is printed with one decimal as 5.6.
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 3),
              ElementsAre("File: FORK DECAL4.png - 100.0%", "File: FORK DECAL4.png - Completed",
                          "Overall Progress: 5.6%"));
  // Each file takes three lines, so index 4 * 3 + 2 = 14 is the overall line of the fifth file: 5
  // / 18 = 27.78, printed as 27.8.
  EXPECT_EQ(lines[4 * 3 + 2], "Overall Progress: 27.8%");
  EXPECT_THAT(std::vector(lines.end() - 4, lines.end()),
              ElementsAre("File: WomWithPaddleFree.glb - 100.0%", "File: WomWithPaddleFree.glb - Completed",
                          "Overall Progress: 100.0%", "OnCopyCompleted"));
  EXPECT_THAT(log->Texts(engine::LogLevel::Error), IsEmpty());
  EXPECT_EQ(ready, 1);
  EXPECT_TRUE(Copier::AreAllFilesPresent());
}

TEST_F(SampleFileManagerTest, NextStartOnlyChecksTheCopiedSamples) {
  WriteAssets();
  AddManager();
  ASSERT_TRUE(RunUntil([&] { return ready > 0; }));
  // The first manager must be gone and the log empty before the second one is added; otherwise the
  // lines of the copy run would hide whether the second start logged more than its one line.
  engine::Object::Destroy(manager->gameObject());
  RunFrames(1);
  log->Clear();

  AddManager();
  RunFrames(1);
  EXPECT_THAT(log->Texts(), ElementsAre("OnCopyCompleted"));
  EXPECT_EQ(ready, 2);
}

TEST_F(SampleFileManagerTest, FailedFilesGiveOneCopyErrorEachAndReadyIsStillRaised) {
  WriteAssets({"ROCKLOGOred.png", "TYRE DECAL MTB.png"});
  AddManager();
  ASSERT_TRUE(RunUntil([&] { return ready > 0; }));

  const auto errors = log->Texts(engine::LogLevel::Error);
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], ::testing::StartsWith("Copy Error: Failed to copy ROCKLOGOred.png: Couldn't open file"));
  EXPECT_THAT(errors[1], ::testing::StartsWith("Copy Error: Failed to copy TYRE DECAL MTB.png: Couldn't open file"));
  // A failed file still gets its "Completed" line, so that line means only that the file has been
  // dealt with.
  EXPECT_THAT(log->Texts(engine::LogLevel::Info), Contains("File: ROCKLOGOred.png - Completed"));
  EXPECT_EQ(ready, 1);
}

TEST_F(SampleFileManagerTest, TeardownMidRunSilencesTheManagerAndCancelsTheRun) {
  WriteAssets();
  AddManager();
  // Waiting for the third sample to appear puts the teardown in the middle of the run: some files
  // are already copied and fifteen are still to come.
  ASSERT_TRUE(RunUntil([&] { return std::filesystem::exists(SamplePath("MTB Full Suspension.mtl")); }));
  engine::Object::Destroy(manager->gameObject());
  RunFrames(1);
  const auto linesAtTeardown = log->Texts();
  // The manager is destroyed by now, so the end of its run can only be seen through the copier's
  // static event.
  ASSERT_TRUE(RunUntil([&] { return runsEnded > 0; }));

  EXPECT_EQ(log->Texts(), linesAtTeardown);
  EXPECT_EQ(ready, 0);
  EXPECT_FALSE(Copier::AreAllFilesPresent()) << "the cancelled run copies no more files";
}

TEST_F(SampleFileManagerTest, NewRunCancelsTheOlderOneAndEachRaisesReady) {
  WriteAssets();
  AddManager();
  RunFrames(1);  // Start, which begins the first run; its first file is being read
  const engine::Task<void> second = manager->StartCopyProcessAsync();
  // Starting from true makes the test fail if the handler never sees a first end; only a real
  // observation of the unfinished second task can turn it to false.
  bool secondDoneAtFirstEnd = true;
  const engine::Delegate<void()>::Handler onFirstEnd([&] {
    if (runsEnded == 1) secondDoneAtFirstEnd = second.IsCompleted();
  });
  Copier::OnCopyCompleted += onFirstEnd;
  ASSERT_TRUE(RunUntil([&] { return second.IsCompleted() && runsEnded == 2; }));
  // The handler refers to locals of this test, so it has to leave the static event before they go
  // out of scope.
  Copier::OnCopyCompleted -= onFirstEnd;

  EXPECT_FALSE(secondDoneAtFirstEnd) << "the cancelled run ends first, quickly";
  // The older run's file being read and its later missing files end as cancelled; the new run
  // copies every file.
  const auto errors = log->Texts(engine::LogLevel::Error);
  // The number of errors is left open. Only the ending is checked for each of them, and the full
  // text for the first, which belongs to the file being read when the second run began.
  ASSERT_FALSE(errors.empty());
  for (const auto& error : errors) EXPECT_THAT(error, ::testing::EndsWith(": Operation was cancelled"));
  EXPECT_EQ(errors.front(), "Copy Error: Failed to copy FORK DECAL4.png: Operation was cancelled");
  EXPECT_EQ(ready, 2);
  EXPECT_TRUE(Copier::AreAllFilesPresent());
}

// A case gives how many of the 1600 body bytes the server sends and the log line this must lead
// to.
struct FormatCase {
  std::string testName;
  std::size_t sentOf1600;
  std::string line;
};

class SampleFileManagerFormatTest : public SampleFileManagerTest,
                                    public ::testing::WithParamInterface<FormatCase> {};

TEST_P(SampleFileManagerFormatTest, ProgressLineHasOneDecimalRoundedAwayFromZeroAtTheMidpoint) {
  engine::testing::LoopbackHttpServer server;
  // The server holds back the rest of the body, so the progress stays at a known fraction instead
  // of reaching 1 within a frame. The space in the file name has to be written as %20 to match the
  // requested path.
  server.Serve("/assets/FORK%20DECAL4.png", {.body = std::string(1600, 'p'), .sendOnly = GetParam().sentOf1600});
  engine::Application::SetStreamingAssetsPath(server.url() + "/assets");
  AddManager();
  ASSERT_TRUE(RunUntil([&] {
    const auto lines = log->Texts();
    return std::find(lines.begin(), lines.end(), GetParam().line) != lines.end();
  }));
}

// 400 of 1600 bytes is exactly 25 percent. 900 of 1600 is exactly 56.25, a true midpoint that
// binary floating point holds without error: rounding away from zero gives 56.3, where rounding to
// even would give 56.2.
INSTANTIATE_TEST_SUITE_P(Lines, SampleFileManagerFormatTest,
                         ::testing::Values(FormatCase{"Quarter", 400, "File: FORK DECAL4.png - 25.0%"},
                                           FormatCase{"Midpoint", 900, "File: FORK DECAL4.png - 56.3%"}),
                         [](const auto& info) { return info.param.testName; });

struct FailingListenerCase {
  std::string testName;
  bool samplesPresent;
};

class SampleFileManagerFailingListenerTest : public SampleFileManagerTest,
                                             public ::testing::WithParamInterface<FailingListenerCase> {};

// The same single error line is expected on both ways to the ready event: straight from Start when
// the samples are present, and after a copy run when they are missing.
TEST_P(SampleFileManagerFailingListenerTest, LogsOneInitializationFailure) {
  WriteAssets();
  if (GetParam().samplesPresent) {
    for (const auto& name : testing::sampleNames) WriteSample(name);
  }
  // AddManager has already subscribed the counting handler, so the throwing one comes second and
  // the count can still show that the event was raised.
  AddManager().SampleFilesReady += engine::Delegate<void()>::Handler([] { throw std::runtime_error("list broke"); });
  ASSERT_TRUE(RunUntil([&] { return ready > 0 && !log->Texts(engine::LogLevel::Error).empty(); }));
  // The extra frames give a second report of the same failure time to appear; the exact match
  // below would then fail.
  RunFrames(3);

  EXPECT_THAT(log->Texts(engine::LogLevel::Error), ElementsAre("[SampleFileManager] Initialization failed: list broke"));
  EXPECT_THAT(log->Texts(engine::LogLevel::Exception), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Starts, SampleFileManagerFailingListenerTest,
                         ::testing::Values(FailingListenerCase{"AllPresent", true}, FailingListenerCase{"Copied", false}),
                         [](const auto& info) { return info.param.testName; });

}  // namespace
}  // namespace app
