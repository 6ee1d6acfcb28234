/*
 * Plays key scripts into the touch trigger's simulation and compares everything it raises or logs
 * with an expected journal. Event listeners and the log sink feed the same Journal, so the order
 * between a list and its log line is checked as well as the frame. Each case sets the trigger's
 * switches before the first frame runs. The whole journal is compared, so an extra or missing
 * event fails the case too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyScript.h"
#include "engine/input/KeyScriptPlayer.h"
#include "tests/companion/TestSupport.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

// One line a raised list ("37 singleTap") or an info line of the log ("37 log TouchSensor: Up"),
// each after the frame it came in.
class Journal : public engine::LogSink {
 public:
  // Only info lines are kept, so warnings and errors never show up in the expected journals.
  void Write(engine::LogLevel level, std::string_view text) override {
    if (level == engine::LogLevel::Info) Note("log " + std::string(text));
  }
  // The frame number is read when the event arrives. With frames of 1/60 s, a key pressed at 0.1 s
  // gives a line that starts with 6.
  void Note(const std::string& what) { lines.push_back(std::to_string(engine::Time::frameCount()) + " " + what); }
  std::vector<std::string> lines;
};

// The simulation flag comes last and defaults to true, so a case names it only to switch the
// simulation off.
struct SimulationCase {
  const char* name;
  const char* keys;
  bool debugLog;
  std::vector<std::string> expected;
  bool simulation = true;
};

// GoogleTest finds this by argument lookup and shows the key script instead of the raw bytes of
// the struct.
void PrintTo(const SimulationCase& simulationCase, std::ostream* out) { *out << simulationCase.keys; }

// The leading colons matter: inside this namespace a plain testing means companion::testing, which
// has no WithParamInterface.
class TouchSimulationTest : public engine::testing::EngineTest, public ::testing::WithParamInterface<SimulationCase> {
 protected:
  // The journal member is already built when this body runs. The destructor takes the sink out
  // again, so log lines of later tests do not reach this journal.
  TouchSimulationTest() { engine::Debug::AddSink(journal); }
  ~TouchSimulationTest() override { engine::Debug::RemoveSink(journal); }

  GlassesTouchSensorEventTrigger& CreateTrigger() {
    auto& trigger = engine::GameObject::Create("Touch sensor").AddComponent<GlassesTouchSensorEventTrigger>();
    // The listeners capture the fixture by pointer, so a trigger must not raise its lists once the
    // fixture is gone.
    testing::NoteEveryList(trigger, [this](const std::string& name) { journal->Note(name); });
    return trigger;
  }

  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_P(TouchSimulationTest, RaisesTheGesturesOfTheKeyTimeline) {
  auto& trigger = CreateTrigger();
  // Both switches are set before the first frame, so the trigger's Start already sees them.
  trigger.debugLog = GetParam().debugLog;
  trigger.simulation = GetParam().simulation;
  // The player is a named local so that it is still alive while the frames below run.
  engine::KeyScriptPlayer keys(engine::InputSystem::Current(), engine::KeyScript::Parse(GetParam().keys));
  // The latest expected event falls in frame 174, so the run covers it and still leaves room for
  // an unwanted late one.
  RunFrames(180);  // 3 s at 60 frames per second
  EXPECT_EQ(journal->lines, GetParam().expected);
}

// Frame n begins at n/60 s. The frame times are single-precision, as the player's are, so thirty
// of them add up to a little more than 0.5 s: the tap window closes in frame 36.
INSTANTIATE_TEST_SUITE_P(
    Timelines, TouchSimulationTest,
    ::testing::Values(SimulationCase{"ShortPressIsASingleTapHalfASecondAfterThePress",
                                     "down@0.1-0.2",
                                     true,
                                     {"6 down", "6 log TouchSensor: Down", "12 up", "12 log TouchSensor: Up",
                                      "36 log TouchSensor: SingleTap", "36 singleTap"}},
                      SimulationCase{"TwoPressesAreOneDoubleTap",
                                     "down@0.1-0.2,down@0.3-0.4",
                                     false,
                                     {"6 down", "12 up", "18 down", "24 up", "36 doubleTap"}},
                      SimulationCase{"ThreePressesAreOneTripleTap",
                                     "down@0.1,down@0.2,down@0.3",
                                     false,
                                     {"6 down", "7 up", "12 down", "13 up", "18 down", "19 up", "36 tripleTap"}},
                      SimulationCase{"HalfASecondHoldIsNoTap", "down@0.1-0.6", false, {"6 down", "36 up"}},
                      SimulationCase{"LongHoldStartsALongPressWithItsFirstRepeatAndRepeatsEveryThreeTenths",
                                     "down@0.1-1.6",
                                     true,
                                     {"6 down", "6 log TouchSensor: Down", "67 log TouchSensor: LongPressInitial",
                                      "67 longPressInitial", "67 log TouchSensor: LongPressRepeat",
                                      "67 longPressRepeat", "85 log TouchSensor: LongPressRepeat", "85 longPressRepeat",
                                      "96 up", "96 log TouchSensor: Up"}},
                      SimulationCase{"LeftIsNextAndRightIsPreviousInOneFrame",
                                     "left@0.5,right@0.5",
                                     true,
                                     {"30 log TouchSensor: Down", "30 log TouchSensor: Move", "30 log TouchSensor: Up",
                                      "30 log TouchSensor: Next", "30 down", "30 move", "30 up", "30 next",
                                      "30 log TouchSensor: Down", "30 log TouchSensor: Move", "30 log TouchSensor: Up",
                                      "30 log TouchSensor: Previous", "30 down", "30 move", "30 up", "30 previous"}},
                      SimulationCase{"FourPressesRaiseNoTapAndTheNextSeriesStartsAfresh",
                                     "down@0.1,down@0.2,down@0.3,down@0.4,down@1",
                                     false,
                                     {"6 down", "7 up", "12 down", "13 up", "18 down", "19 up", "24 down", "25 up",
                                      "60 down", "61 up", "89 singleTap"}},
                      SimulationCase{"ASwipeEndsALongPressAndTheHoldCountsAgain",
                                     "down@0.1-2.9,left@1.5",
                                     false,
                                     {"6 down", "67 longPressInitial", "67 longPressRepeat", "85 longPressRepeat",
                                      "90 down", "90 move", "90 up", "90 next", "151 longPressInitial",
                                      "151 longPressRepeat", "169 longPressRepeat", "174 up"}},
                      SimulationCase{"WithoutSimulationTheKeysDoNothing", "down@0.1-0.2,left@0.5", true, {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace companion
