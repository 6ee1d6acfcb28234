// The viewer run until its first model load ends: the exit status, and the JSON report of the
// final state, for every sample model and for the ways a load brings none.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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
using ::testing::HasSubstr;
// Ordered, so that comparing objects compares the order of their keys too.
using Json = nlohmann::ordered_json;

// Also checks that untilLoaded is off unless it is asked for.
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
  // Tests put model files into the data folder before the first run, so it has to exist by then.
  ViewerRun() { fs::create_directories(folder_ / "data"); }

  fs::path data() const { return folder_ / "data"; }
  // Returns 0 when a model was loaded and 1 when the load failed or never started. The log is
  // thrown away; only the error output and the report are kept. A second call uses the same data
  // folder and replaces both files.
  int Run(const std::string& script) const {
    return testing::RunViewer("--headless --data '" + (folder_ / "data").string() + "' " + script +
                                  " --until-loaded --report '" + (folder_ / "r.json").string() + "'",
                              "/dev/null", folder_ / "err.txt");
  }
  std::string Read(const char* file) const { return testing::ReadText(folder_ / file); }
  // The report, parsed: a file that is not JSON fails the parse.
  Json Report() const { return Json::parse(Read("r.json")); }
  std::string Errors() const { return Read("err.txt"); }

 private:
  // Owns the folder on disk and has to stand before folder_, which is initialised from its path.
  engine::testing::TempFolder folder{"until_loaded"};
  const fs::path folder_ = folder.path();
};

// The keys come in the order in which the report wrote them, so comparing the result with
// ElementsAre checks the order too.
std::vector<std::string> Keys(const Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.items()) keys.push_back(key);
  return keys;
}

// Compares whole objects: a row matches only if it has just these two members, type before file.
// The report must contain rows, since operator[] on a constant object cannot add a missing member.
bool HasRow(const Json& report, const std::string& type, const std::string& file) {
  const Json& rows = report["rows"];
  return std::find(rows.begin(), rows.end(), Json{{"type", type}, {"file", file}}) != rows.end();
}

// The clips are kept as JSON text and parsed before the comparison, so spacing does not matter but
// the order of the clips does.
struct SampleCase {
  std::string file;
  std::string clips;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of SampleCase.
void PrintTo(const SampleCase& sample, std::ostream* out) { *out << sample.file; }

class SampleRoadTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleRoadTest, LoadsThroughTheWholeRoadFittedToSevenTenthsWithItsClips) {
  ViewerRun run;
  // Stops the test on failure, because the checks below need a report with a model in it.
  ASSERT_EQ(run.Run("--tap '" + GetParam().file + "' --answer yes"), 0) << run.Errors();
  const Json report = run.Report();
  EXPECT_THAT(Keys(report), ::testing::ElementsAre("rows", "dialogOpen", "loadingDialogs", "lastProgress", "model"));
  const Json& model = report["model"];
  EXPECT_THAT(Keys(model), ::testing::ElementsAre("file", "position", "localScale", "worldBoundsCenter",
                                                  "worldBoundsSize", "colliderCenter", "colliderSize", "clips"));
  // The data folder was empty at the start, so this path also shows that the viewer put its
  // samples into the Samples folder itself.
  EXPECT_EQ(model["file"], (run.data() / "Samples" / GetParam().file).string());
  const auto size = model["worldBoundsSize"].get<std::vector<float>>();
  ASSERT_EQ(size.size(), 3u) << report;
  // Only the longest of the three sides is held to 0.7; the other two may be shorter. The
  // tolerance leaves room for float rounding.
  EXPECT_NEAR(*std::max_element(size.begin(), size.end()), 0.7f, 1e-4f);
  EXPECT_EQ(model["clips"], Json::parse(GetParam().clips));
  EXPECT_EQ(report["lastProgress"], 1);
  // The dialog is hidden after the load but keeps the last text and value it showed.
  EXPECT_EQ(report["loadingDialogs"]["phone"], Json::parse(R"({"shown": false, "text": "100 %", "value": 1})"));
  EXPECT_TRUE(HasRow(report, "Streaming", GetParam().file)) << report["rows"];
  EXPECT_THAT(model["position"].get<std::vector<float>>(), ::testing::ElementsAre(0, 0, 1.5f))
      << "before the camera, which stands at the origin";
}

// The tests are numbered 0 to 3 instead of being named after their files, because spaces and dots
// are not allowed in GoogleTest names.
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
  // The report is written after a failed load as well, so the final state can still be read.
  const Json report = run.Report();
  EXPECT_EQ(report["loadingDialogs"]["phone"]["shown"], true);
  EXPECT_EQ(report["loadingDialogs"]["glasses"]["shown"], true);
  EXPECT_TRUE(report["model"].is_null());
}

TEST(UntilLoadedTest, AnsweringNoStartsNoLoadAndEndsTheRun) {
  ViewerRun run;
  EXPECT_EQ(run.Run("--tap Rocking_Chair.glb --answer no"), 1);
  // A failed load ends with status 1 too, so only the message tells the two cases apart.
  EXPECT_THAT(run.Errors(), HasSubstr("no model load was started"));
  const Json report = run.Report();
  EXPECT_EQ(report["dialogOpen"], false);
  EXPECT_TRUE(report["lastProgress"].is_null());
  EXPECT_TRUE(report["model"].is_null());
}

TEST(UntilLoadedTest, AFileNameThatIsNotUtf8StillGivesAJsonReport) {
  ViewerRun run;
  // This first run is needed for its side effect: it puts the samples into the data folder, from
  // which one is copied below.
  ASSERT_EQ(run.Run("--tap Rocking_Chair.glb --answer yes"), 0) << run.Errors();
  // The bytes FF and FE occur nowhere in valid UTF-8, but a Linux file name may contain them.
  const std::string name = "\xFF\xFE.glb";
  fs::copy_file(run.data() / "Samples" / "Rocking_Chair.glb", run.data() / name);

  ASSERT_EQ(run.Run("--tap '" + name + "' --answer yes"), 0) << run.Errors();
  const Json report = run.Report();
  // Each of the two invalid bytes becomes one replacement character in the report, while the tap
  // above still has to find the row by its raw bytes.
  const std::string replaced = "\uFFFD\uFFFD.glb";
  EXPECT_TRUE(HasRow(report, "Data", replaced)) << report["rows"];
  EXPECT_EQ(report["model"]["file"], (run.data() / replaced).string());
}

}  // namespace
}  // namespace host
