// A run driven by --keys: it ends once the last key is up and the touch-sensor simulation has
// settled, and the gestures' effect shows in its report.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/ViewerProcess.h"
#include "tests/support/TempFolder.h"

namespace host {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

class KeyScriptRunTest : public ::testing::Test {
 protected:
  // Runs the viewer on the real clock at 60 frames a second with its report; a run that does not
  // end within a minute is stopped (status 124).
  int Run(const std::string& arguments) const {
    return testing::RunViewer("--headless --data '" + (folder / "data").string() + "' " + arguments + " --report '" +
                                  (folder / "r.json").string() + "'",
                              folder / "out.txt", folder / "err.txt", "timeout 60 ");
  }
  // The log lines of the touch-sensor simulation and of the model's arrival, in order.
  std::vector<std::string> Lines() const {
    std::ifstream in(folder / "out.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("Info: TouchSensor: ") || line == "Info: OnMaterialsLoad") lines.push_back(line);
    }
    return lines;
  }
  std::string Read(const char* file) const { return testing::ReadText(folder / file); }

  engine::testing::TempFolder temp{"key_script_run"};
  const fs::path folder = temp.path();
};

TEST_F(KeyScriptRunTest, ADoubleTapAfterALoadedSampleCentresItInFrontOfTheCameraAndTheRunEnds) {
  // The sample loads within a second of the start; the taps come well after it.
  ASSERT_EQ(Run("--tap Rocking_Chair.glb --answer yes --keys down@4-4.1,down@4.2-4.3"), 0) << Read("err.txt");
  ASSERT_THAT(Lines(), ElementsAre("Info: OnMaterialsLoad", "Info: TouchSensor: Down", "Info: TouchSensor: Up",
                                   "Info: TouchSensor: Down", "Info: TouchSensor: Up", "Info: TouchSensor: DoubleTap"))
      << "the sample must be on show before the taps";
  const auto model = nlohmann::json::parse(Read("r.json"))["model"];
  // Placed, the model's origin stood at 1.5 ahead of the camera at the world's origin; reset, its
  // bounds' centre stands there (the rocking clip moves it a little), its origin below.
  const auto center = model["worldBoundsCenter"].get<std::vector<float>>();
  ASSERT_EQ(center.size(), 3u) << model;
  EXPECT_NEAR(center[0], 0, 0.01f);
  EXPECT_NEAR(center[1], 0, 0.01f);
  EXPECT_NEAR(center[2], 1.5f, 0.01f);
  EXPECT_LT(model["position"][1].get<float>(), -0.1f) << model;
}

TEST_F(KeyScriptRunTest, ALongPressRunEndsOnceTheKeyIsUp) {
  ASSERT_EQ(Run("--keys down@0.1-1.3"), 0) << Read("err.txt");
  const auto lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "Info: TouchSensor: Up");
  EXPECT_TRUE(std::find(lines.begin(), lines.end(), "Info: TouchSensor: LongPressInitial") != lines.end());
}

TEST_F(KeyScriptRunTest, AFrameLimitThatComesFirstEndsTheRunWithStatus1) {
  EXPECT_EQ(Run("--keys down@5 --frames 3"), 1);
  EXPECT_EQ(Read("err.txt"), "model-viewer: the run ended before the key script was done\n");
  EXPECT_EQ(Run("--keys down@0.01 --frames 60"), 0) << "the simulation settles within the limit";
}

}  // namespace
}  // namespace host
