// The viewer run until its first model load ends: the exit status, and the JSON report of the
// final state, for every sample model and for the ways a load brings none.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "host/CommandLine.h"
#include "tests/host/ViewerProcess.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using testing::VectorOf;

TEST(LoadOptionsTest, ReadUntilLoadedAndTheReportFile) {
  const auto parsed = CommandLine::Parse(std::vector<const char*>{"--until-loaded", "--report", "r.json"}, {});
  const auto& options = std::get<PlayerOptions>(parsed);
  EXPECT_TRUE(options.untilLoaded);
  EXPECT_EQ(options.reportFile, "r.json");
  EXPECT_FALSE(std::get<PlayerOptions>(CommandLine::Parse({}, {})).untilLoaded);
}

// One run of the viewer in a folder of its own, which goes with the object.
class ViewerRun {
 public:
  ViewerRun() { fs::create_directories(folder_ / "data"); }

  fs::path data() const { return folder_ / "data"; }
  int Run(const std::string& script) const {
    return testing::RunViewer("--headless --data '" + (folder_ / "data").string() + "' " + script +
                                  " --until-loaded --report '" + (folder_ / "r.json").string() + "'",
                              "/dev/null", folder_ / "err.txt");
  }
  std::string Read(const char* file) const { return testing::ReadText(folder_ / file); }
  std::string Report() const { return Read("r.json"); }
  std::string Errors() const { return Read("err.txt"); }

 private:
  engine::testing::TempFolder folder{"until_loaded"};
  const fs::path folder_ = folder.path();
};

struct SampleCase {
  std::string file;
  std::string clips;
};

void PrintTo(const SampleCase& sample, std::ostream* out) { *out << sample.file; }

class SampleRoadTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleRoadTest, LoadsThroughTheWholeRoadFittedToSevenTenthsWithItsClips) {
  ViewerRun run;
  ASSERT_EQ(run.Run("--tap '" + GetParam().file + "' --answer yes"), 0) << run.Errors();
  const std::string report = run.Report();
  EXPECT_THAT(report, HasSubstr("\"file\": \"" + (run.data() / "Samples" / GetParam().file).string() + "\""));
  const auto size = VectorOf(report, "worldBoundsSize");
  ASSERT_EQ(size.size(), 3u) << report;
  EXPECT_NEAR(*std::max_element(size.begin(), size.end()), 0.7f, 1e-4f);
  EXPECT_THAT(report, HasSubstr("\"clips\": " + GetParam().clips + "}}"));
  EXPECT_THAT(report, HasSubstr("\"lastProgress\": 1, "));
  EXPECT_THAT(report, HasSubstr("\"phone\": {\"shown\": false, \"text\": \"100 %\", \"value\": 1}"));
  EXPECT_THAT(report, HasSubstr("{\"type\": \"Streaming\", \"file\": \"" + GetParam().file + "\"}"));
  const auto position = VectorOf(report, "position");
  EXPECT_THAT(position, ::testing::ElementsAre(0, 0, 1.5f)) << "before the camera, which stands at the origin";
}

INSTANTIATE_TEST_SUITE_P(
    Samples, SampleRoadTest,
    ::testing::Values(SampleCase{"HumanHeart_FBX.fbx", "[{\"name\": \"Beat\", \"length\": 1}]"},
                      SampleCase{"MTB Full Suspension.obj", "[]"},
                      SampleCase{"Rocking_Chair.glb", "[{\"name\": \"Rocking\", \"length\": 2}]"},
                      SampleCase{"WomWithPaddleFree.glb",
                                 "[{\"name\": \"Paddling\", \"length\": 2}, {\"name\": \"Idle\", \"length\": 3}]"}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(UntilLoadedTest, ABrokenFileFailsTheRunAndLeavesTheLoadingDialogsUp) {
  ViewerRun run;
  std::ofstream(run.data() / "broken.glb") << "not a model";
  EXPECT_EQ(run.Run("--tap broken.glb --answer yes"), 1);
  EXPECT_THAT(run.Errors(), HasSubstr("model-viewer: --until-loaded: the model load failed"));
  const std::string report = run.Report();
  EXPECT_THAT(report, HasSubstr("\"phone\": {\"shown\": true"));
  EXPECT_THAT(report, HasSubstr("\"glasses\": {\"shown\": true"));
  EXPECT_THAT(report, HasSubstr("\"model\": null}"));
}

TEST(UntilLoadedTest, AnsweringNoStartsNoLoadAndEndsTheRun) {
  ViewerRun run;
  EXPECT_EQ(run.Run("--tap Rocking_Chair.glb --answer no"), 1);
  EXPECT_THAT(run.Errors(), HasSubstr("no model load was started"));
  EXPECT_THAT(run.Report(), HasSubstr("\"dialogOpen\": false, "));
  EXPECT_THAT(run.Report(), HasSubstr("\"lastProgress\": null, \"model\": null}"));
}

}  // namespace
}  // namespace host
