// The sample copier: table order, skipping present files, per-file failures that never stop a run,
// cancellation, the progress throttle, the escape of a handler's failure, presence and deletion.

#include "app/File/StreamingAssetsCopier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Time.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "tests/app/SampleFolderTest.h"
#include "tests/io/LoopbackHttpServer.h"

namespace app {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAreArray;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::StartsWith;
using Copier = StreamingAssetsCopier;
using CopyProgress = StreamingAssetsCopier::CopyProgress;

// Records everything the copier's four static events deliver during a test, in order of arrival.
// Tests start a run, either through Run or directly when they need to act while it is under way,
// and then compare the recorded lists with the sample names.
class StreamingAssetsCopierTest : public testing::SampleFolderTest {
 protected:
  // The time is kept beside the record so that the gaps between reports can be measured
  // afterwards.
  struct Report {
    CopyProgress record;
    float unscaledTime;
  };

  StreamingAssetsCopierTest() {
    Copier::OnFileCopyProgress += onProgress;
    Copier::OnOverallProgress += onOverall;
    Copier::OnCopyError += onError;
    Copier::OnCopyCompleted += onCompleted;
  }
  // The events are static, so each handler added in the constructor must be removed here; one left
  // behind would write into a destroyed fixture.
  ~StreamingAssetsCopierTest() override {
    Copier::OnFileCopyProgress -= onProgress;
    Copier::OnOverallProgress -= onOverall;
    Copier::OnCopyError -= onError;
    Copier::OnCopyCompleted -= onCompleted;
  }

  // Runs a whole copy run and returns it once it has ended.
  engine::Task<void> Run(engine::CancellationToken token = {}) {
    engine::Task<void> run = Copier::CopyAllStreamingAssetsAsync(token);
    // This has to be an EXPECT, since a fatal assertion cannot be used in a function that returns
    // a value. The default token leaves the run without a cancellation source.
    EXPECT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    return run;
  }

  std::vector<CopyProgress> FinalReports() const {
    std::vector<CopyProgress> finals;
    for (const auto& report : reports) {
      // A file can have any number of progress reports before its closing one, so only the closing
      // reports line up one to one with the files.
      if (report.record.isCompleted) finals.push_back(report.record);
    }
    return finals;
  }
  std::vector<std::string> FinalNames() const {
    std::vector<std::string> names;
    for (const auto& record : FinalReports()) names.push_back(record.fileName);
    return names;
  }
  std::optional<std::string> ErrorOf(const std::string& name) const {
    for (const auto& record : FinalReports()) {
      if (record.fileName == name) return record.errorMessage;
    }
    // An empty result normally means that the file ended without an error. The added failure keeps
    // a file that was never reported from passing as such a success.
    ADD_FAILURE() << "no final report for " << name;
    return std::nullopt;
  }

  std::vector<Report> reports;
  std::vector<float> overall;
  std::vector<std::string> errors;
  int completions = 0;
  // A test can set this to act in the middle of a run, by cancelling it or by throwing into the
  // copier.
  std::function<void(const CopyProgress&)> whileReporting;

  decltype(Copier::OnFileCopyProgress)::Handler onProgress{[this](const CopyProgress& record) {
    // The record is stored before the hook runs, so a report whose hook throws is still the last
    // entry in the list.
    reports.push_back({record, engine::Time::unscaledTime()});
    if (whileReporting) whileReporting(record);
  }};
  decltype(Copier::OnOverallProgress)::Handler onOverall{[this](float value) { overall.push_back(value); }};
  decltype(Copier::OnCopyError)::Handler onError{[this](const std::string& text) { errors.push_back(text); }};
  decltype(Copier::OnCopyCompleted)::Handler onCompleted{[this] { ++completions; }};
};

std::vector<float> Eighteenths() {
  std::vector<float> values;
  // The array matcher compares floats exactly, so these values must come from the same
  // single-precision division as the copier's. The last one, 18 / 18, is exactly 1.
  for (int i = 1; i <= 18; ++i) values.push_back(static_cast<float>(i) / 18.0f);
  return values;
}

TEST_F(StreamingAssetsCopierTest, AllPresentReportsEachFileOnceAndLeavesThemUntouched) {
  for (const auto& name : testing::sampleNames) WriteSample(name, "wrong size and content");
  engine::Task<void> run = Copier::CopyAllStreamingAssetsAsync({});

  // No frame has run since the call, so the whole run must have finished synchronously.
  ASSERT_TRUE(run.IsCompleted()) << "present files are only tested, never read";
  EXPECT_NO_THROW(run.Result());
  ASSERT_EQ(reports.size(), 18u);
  EXPECT_EQ(FinalNames(), testing::sampleNames);
  for (const auto& report : reports) {
    EXPECT_FLOAT_EQ(report.record.progress, 1);
    EXPECT_EQ(report.record.errorMessage, std::nullopt);
  }
  EXPECT_THAT(overall, ElementsAreArray(Eighteenths()));
  EXPECT_EQ(overall.back(), 1.0f);
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_EQ(completions, 1);
  // The file's content matches no asset, yet it stays: being present is enough, whatever its size
  // or content.
  EXPECT_EQ(Read(SamplePath("Rocking_Chair.glb")), "wrong size and content");
}

TEST_F(StreamingAssetsCopierTest, CopiesMissingFilesInTableOrderAndSkipsPresentOnesWithoutReading) {
  // The present ones are not among the packaged assets: reading them would fail.
  const std::vector<std::string> present = {"HumanHeart_FBX.fbx", "ROCKLOGOred.png", "WomWithPaddleFree.glb"};
  WriteAssets(present);
  for (const auto& name : present) WriteSample(name);
  const engine::Task<void> run = Run();

  EXPECT_NO_THROW(run.Result());
  EXPECT_EQ(FinalNames(), testing::sampleNames);
  EXPECT_THAT(errors, IsEmpty());
  EXPECT_THAT(FinalReports(), Each(AllOf(Field(&CopyProgress::progress, 1.0f),
                                         Field(&CopyProgress::errorMessage, std::nullopt))));
  for (const auto& name : testing::sampleNames) {
    const bool wasPresent = std::find(present.begin(), present.end(), name) != present.end();
    // The two texts show where each file came from: "present" was there before the run, while
    // "asset " and the name was copied in it.
    EXPECT_EQ(Read(SamplePath(name)), wasPresent ? "present" : "asset " + name) << name;
  }
  EXPECT_EQ(overall.back(), 1.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(StreamingAssetsCopierTest, CopiesTheGeneratedSamplesByteForByteCreatingTheSamplesFolder) {
  // This replaces the fixture's temporary assets with the packaged ones of the build, which are
  // only read; the copies still go to the temporary data folder.
  engine::Application::SetStreamingAssetsPath(MV_PACKAGED_ASSETS_DIR);
  const engine::Task<void> run = Run();
  EXPECT_NO_THROW(run.Result());

  EXPECT_THAT(errors, IsEmpty());
  for (const auto& name : testing::sampleNames) {
    EXPECT_EQ(Read(SamplePath(name)), Read(std::filesystem::path(MV_PACKAGED_ASSETS_DIR) / name)) << name;
  }
  EXPECT_TRUE(Copier::AreAllFilesPresent());
}

TEST_F(StreamingAssetsCopierTest, FileMissingFromThePackagedAssetsFailsAloneAndTheRunGoesOn) {
  WriteAssets({"ROCKLOGOred.png"});
  const engine::Task<void> run = Run();

  EXPECT_NO_THROW(run.Result());
  ASSERT_EQ(errors.size(), 1u);
  const auto readError = ErrorOf("ROCKLOGOred.png");
  ASSERT_TRUE(readError);
  EXPECT_THAT(*readError, StartsWith("Couldn't open file"));
  // The error event carries the same message as the file's closing report, with the file's name
  // put in front.
  EXPECT_EQ(errors[0], "Failed to copy ROCKLOGOred.png: " + *readError);
  // A failed read leaves no empty or partial file, which a later presence check would take for a
  // finished sample.
  EXPECT_FALSE(std::filesystem::exists(SamplePath("ROCKLOGOred.png")));
  EXPECT_EQ(Read(SamplePath("ROCKLOGOredred.png")), "asset ROCKLOGOredred.png");
  EXPECT_THAT(overall, ElementsAreArray(Eighteenths()));
  EXPECT_EQ(completions, 1);
}

TEST_F(StreamingAssetsCopierTest, FolderStandingWhereASampleShouldBeFailsThatFileAndStays) {
  WriteAssets();
  // A folder does not count as a present file, so the copier tries to copy this sample and fails
  // when it has to put the file in place.
  std::filesystem::create_directories(SamplePath("Rocking_Chair.glb"));
  const engine::Task<void> run = Run();

  EXPECT_NO_THROW(run.Result());
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], StartsWith("Failed to copy Rocking_Chair.glb: "));
  EXPECT_TRUE(std::filesystem::is_directory(SamplePath("Rocking_Chair.glb")));
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(data / "Samples")) ++entries;
  // The 17 copied files and the folder itself make 18 entries; a leftover temporary file would
  // make it 19.
  EXPECT_EQ(entries, 18u) << "no temporary file is left behind";
  EXPECT_EQ(completions, 1);
}

// Each case breaks one end of the copy for all files: either the place to write to or the place to
// read from.
struct BadFolderCase {
  std::string testName;
  bool dataFolderIsAFile;  // otherwise the packaged-assets folder is missing
  std::string errorText;
};

class StreamingAssetsCopierBadFolderTest : public StreamingAssetsCopierTest,
                                           public ::testing::WithParamInterface<BadFolderCase> {};

TEST_P(StreamingAssetsCopierBadFolderTest, EveryFileFailsAndTheRunStillCompletes) {
  if (GetParam().dataFolderIsAFile) {
    WriteAssets();
    std::filesystem::remove_all(data);
    // With a plain file at the data path, no Samples folder can be created under it, so every file
    // fails on the writing side although its asset is readable.
    Write(data, "a file where the data folder should be");
  } else {
    std::filesystem::remove_all(assets);
  }
  const engine::Task<void> run = Run();

  EXPECT_NO_THROW(run.Result());
  ASSERT_EQ(errors.size(), 18u);
  for (std::size_t i = 0; i < errors.size(); ++i) {
    EXPECT_THAT(errors[i], StartsWith("Failed to copy " + testing::sampleNames[i] + ": "));
    EXPECT_THAT(errors[i], HasSubstr(GetParam().errorText));
  }
  // Failed files count towards the overall progress like copied ones, so it reaches 1 even when
  // nothing was copied.
  EXPECT_EQ(overall.back(), 1.0f);
  EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Folders, StreamingAssetsCopierBadFolderTest,
                         ::testing::Values(BadFolderCase{"UnwritableDataFolder", true, "Not a directory"},
                                           BadFolderCase{"MissingPackagedAssets", false, "Couldn't open file"}),
                         [](const auto& info) { return info.param.testName; });

TEST_F(StreamingAssetsCopierTest, CancellingMidRunEndsTheReadAndLaterMissingFilesButNotPresentOnes) {
  WriteAssets();
  WriteSample("ROCKLOGOred.png");
  WriteSample("WomWithPaddleFree.glb");
  engine::CancellationTokenSource source;
  // The read of the fourth file is cancelled when its first progress arrives.
  whileReporting = [&](const CopyProgress& record) {
    // Only a report that is not the closing one may cancel, so that the cancellation falls within
    // the read of this file and not after it.
    if (record.fileName == "MTB Full Suspension.obj" && !record.isCompleted) source.Cancel();
  };
  const engine::Task<void> run = Run(source.Token());

  EXPECT_NO_THROW(run.Result()) << "a cancelled file ends like a failed one";
  EXPECT_EQ(FinalNames(), testing::sampleNames);
  for (std::size_t i = 0; i < testing::sampleNames.size(); ++i) {
    const std::string& name = testing::sampleNames[i];
    // The first three files were copied before the cancellation. The two samples written
    // beforehand need no read, so the cancelled token does not make them fail.
    if (i < 3 || name == "ROCKLOGOred.png" || name == "WomWithPaddleFree.glb") {
      EXPECT_EQ(ErrorOf(name), std::nullopt) << name;
    } else {
      EXPECT_THAT(ErrorOf(name), Optional(std::string("Operation was cancelled"))) << name;
      EXPECT_FALSE(std::filesystem::exists(SamplePath(name))) << name;
    }
  }
  // Of the 18 files, 3 were copied and 2 were already present, which leaves 13 cancelled.
  EXPECT_EQ(errors.size(), 13u);
  EXPECT_THAT(errors, Contains("Failed to copy MTB Full Suspension.obj: Operation was cancelled"));
  EXPECT_EQ(overall.back(), 1.0f);
  EXPECT_EQ(completions, 1);
}

// Zero progress is not held back by the throttle: five frames give five reports, although they
// span less than a tenth of a second at 60 frames a second.
TEST_F(StreamingAssetsCopierTest, StalledReadReportsZeroOncePerFrame) {
  engine::testing::LoopbackHttpServer server;  // answers nothing
  engine::Application::SetStreamingAssetsPath(server.url() + "/assets");
  engine::CancellationTokenSource source;
  const engine::Task<void> run = Copier::CopyAllStreamingAssetsAsync(source.Token());
  RunFrames(5);

  ASSERT_EQ(reports.size(), 5u);
  for (const auto& report : reports) {
    EXPECT_EQ(report.record.fileName, "FORK DECAL4.png");
    EXPECT_FLOAT_EQ(report.record.progress, 0);
    EXPECT_FALSE(report.record.isCompleted);
  }
  source.Cancel();
  // The cancelled read ends only as further frames run, so the test has to wait for the task
  // before it looks at the closing report.
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
  EXPECT_THAT(ErrorOf("FORK DECAL4.png"), Optional(std::string("Operation was cancelled")));
  EXPECT_FLOAT_EQ(FinalReports().front().progress, 0) << "a failure keeps the last forwarded progress";
}

TEST_F(StreamingAssetsCopierTest, IntermediateProgressArrivesAtMostOncePerTenthOfASecond) {
  engine::testing::LoopbackHttpServer server;
  // Sending 500 of 1000 bytes holds the progress at 0.5, so reports keep coming with the same
  // value and only their timing matters.
  server.Serve("/assets/FORK%20DECAL4.png", {.body = std::string(1000, 'p'), .sendOnly = 500});
  engine::Application::SetStreamingAssetsPath(server.url() + "/assets");
  engine::CancellationTokenSource source;
  const engine::Task<void> run = Copier::CopyAllStreamingAssetsAsync(source.Token());
  ASSERT_TRUE(RunUntil([&] { return !reports.empty() && reports.back().record.progress > 0; }));
  RunFrames(60);  // one more second at 60 frames a second

  std::vector<float> times;
  for (const auto& report : reports) {
    // Reports of zero from before the first bytes arrived are left out, because they come once per
    // frame and would break the check of the gaps.
    if (report.record.progress > 0) {
      EXPECT_FLOAT_EQ(report.record.progress, 0.5f);
      times.push_back(report.unscaledTime);
    }
  }
  // A gap of 0.1 s is six frames, so 60 frames allow ten gaps and with the first report at most 11
  // reports. Where rounding stretches a gap to seven frames, about 0.117 s, fewer fit, and the
  // lower bound leaves room for that.
  ASSERT_GE(times.size(), 8u);
  EXPECT_LE(times.size(), 11u);
  // The small tolerance covers the rounding error of subtracting two float times.
  for (std::size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.1f - 1e-6f);
  source.Cancel();
  ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
  EXPECT_FLOAT_EQ(FinalReports().front().progress, 0.5f);
}

TEST_F(StreamingAssetsCopierTest, HandlerFailingOnAPresentFileStopsTheRunWithItsError) {
  for (const auto& name : testing::sampleNames) WriteSample(name);
  whileReporting = [](const CopyProgress& record) {
    if (record.fileName == "ROCKLOGOgrey.png") throw std::runtime_error("handler broke");
  };
  const engine::Task<void> run = Copier::CopyAllStreamingAssetsAsync({});

  // All samples are present, so the run reaches the failing handler without a single frame and the
  // task is already faulted here.
  ASSERT_TRUE(run.IsFaulted());
  EXPECT_THROW(
      {
        try {
          run.Result();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "handler broke");
          // The error is thrown on after its text has been checked, so that the outer macro can
          // still see its type.
          throw;
        }
      },
      std::runtime_error);
  EXPECT_EQ(reports.back().record.fileName, "ROCKLOGOgrey.png") << "later names are not processed";
  // ROCKLOGOgrey.png is the sixth name. Five overall reports mean that the error escaped before
  // the sixth one was raised.
  EXPECT_EQ(overall.size(), 5u);
  EXPECT_EQ(completions, 0);
}

TEST_F(StreamingAssetsCopierTest, HandlerFailingOnTheClosingReportStopsTheRun) {
  WriteAssets();
  whileReporting = [](const CopyProgress& record) {
    // Here the file is really copied first, so the error comes from the closing report after a
    // read and not from the quick path for present files.
    if (record.isCompleted && record.fileName == "FORK DECAL4.png") throw std::runtime_error("handler broke");
  };
  const engine::Task<void> run = Run();

  EXPECT_TRUE(run.IsFaulted());
  EXPECT_EQ(FinalNames(), std::vector<std::string>{"FORK DECAL4.png"});
  // A run that ends through a handler's error raises no completion event, unlike one in which
  // files merely failed.
  EXPECT_EQ(completions, 0);
}

TEST_F(StreamingAssetsCopierTest, AreAllFilesPresentNeedsAFileForEveryName) {
  EXPECT_FALSE(Copier::AreAllFilesPresent());
  for (const auto& name : testing::sampleNames) WriteSample(name);
  EXPECT_TRUE(Copier::AreAllFilesPresent());

  std::filesystem::remove(SamplePath("Rocking_Chair.glb"));
  // The name still exists on disk after this, so a check for mere existence would wrongly pass.
  std::filesystem::create_directory(SamplePath("Rocking_Chair.glb"));
  EXPECT_FALSE(Copier::AreAllFilesPresent()) << "a folder bearing a sample's name is no file";
}

TEST_F(StreamingAssetsCopierTest, DeleteAllCopiedFilesRemovesOnlyTheSamples) {
  // The Samples folder does not exist yet at this point, and deleting must then do nothing and log
  // nothing.
  Copier::DeleteAllCopiedFiles();
  EXPECT_THAT(log->Texts(), IsEmpty());

  for (const auto& name : testing::sampleNames) WriteSample(name);
  // This name is not in the sample table, so it stands for a file of the user's in the same
  // folder, which must survive the deletion.
  WriteSample("mine.glb");
  Copier::DeleteAllCopiedFiles();

  EXPECT_THAT(log->Texts(), IsEmpty());
  EXPECT_FALSE(Copier::AreAllFilesPresent());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(data / "Samples")) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>{"mine.glb"});
}

}  // namespace
}  // namespace app
