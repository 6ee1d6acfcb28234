/*
 * Checks the text form of key scripts and the player that turns a parsed script into keyboard
 * state. Parse returns the presses in script order or throws an ArgumentException naming the
 * faulty entry. The player is created before the frames run and works by game time, so at 60
 * frames a second a time of 0.1 falls in frame 6. Record notes the frames in which a key's edges
 * appear.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ArgumentException.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyScript.h"
#include "engine/input/KeyScriptPlayer.h"
#include "engine/input/Keyboard.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

TEST(KeyScriptTest, ReadsTapsAndHoldsInScriptOrder) {
  const auto script = KeyScript::Parse("down@0.1-0.25,left@0.5,right@2,down@0.3,right@3-86400");
  ASSERT_EQ(script.presses().size(), 5u);
  EXPECT_EQ(script.presses()[0].key, Key::DownArrow);
  EXPECT_DOUBLE_EQ(script.presses()[0].pressTime, 0.1);
  EXPECT_DOUBLE_EQ(*script.presses()[0].releaseTime, 0.25);
  EXPECT_EQ(script.presses()[1].key, Key::LeftArrow);
  // A missing release time is what marks a tap.
  EXPECT_FALSE(script.presses()[1].releaseTime);
  EXPECT_EQ(script.presses()[2].key, Key::RightArrow);
  EXPECT_DOUBLE_EQ(*script.presses()[4].releaseTime, 86400);  // a day is the latest time
}

struct BadScript {
  // Becomes the suffix of the test's name, so it must be unique and hold letters, digits or
  // underscores alone.
  const char* name;
  const char* text;
  const char* message;
};

// GoogleTest finds this through the argument's namespace and prints the script text for a failed
// case instead of the struct's bytes.
void PrintTo(const BadScript& script, std::ostream* out) { *out << script.text; }

class KeyScriptRefusal : public ::testing::TestWithParam<BadScript> {};

TEST_P(KeyScriptRefusal, NamesTheFaultyEntry) {
  try {
    KeyScript::Parse(GetParam().text);
    // Without this line a script that Parse accepts would pass the test unnoticed.
    FAIL() << "accepted " << GetParam().text;
  } catch (const ArgumentException& error) {
    EXPECT_EQ(std::string(error.what()), GetParam().message);
  }
}

// A dash at the start of a time is its sign, not the separator: '-1' is read whole, and '1--2'
// splits after the 1 and leaves '-2'. Infinity counts as a number out of range, nan as no number.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyScriptRefusal,
    ::testing::Values(
        BadScript{"Empty", "", "key script entry '': expected KEY@TIME or KEY@PRESS-RELEASE"},
        BadScript{"TrailingComma", "left@1,", "key script entry '': expected KEY@TIME or KEY@PRESS-RELEASE"},
        BadScript{"UnknownKey", "up@1", "key script entry 'up@1': unknown key 'up' (left, right or down)"},
        BadScript{"NoTime", "left@", "key script entry 'left@': '' is not a time in seconds"},
        BadScript{"NegativeTime", "left@-1",
                  "key script entry 'left@-1': '-1' is not a time from 0 to 86400 seconds (a day)"},
        BadScript{"NegativeRelease", "down@1--2",
                  "key script entry 'down@1--2': '-2' is not a time from 0 to 86400 seconds (a day)"},
        BadScript{"Infinite", "left@inf", "key script entry 'left@inf': 'inf' is not a time from 0 to 86400 seconds (a day)"},
        BadScript{"BeyondADay", "down@1-86401",
                  "key script entry 'down@1-86401': '86401' is not a time from 0 to 86400 seconds (a day)"},
        BadScript{"NotANumber", "left@nan", "key script entry 'left@nan': 'nan' is not a time in seconds"},
        BadScript{"Garbage", "left@1s", "key script entry 'left@1s': '1s' is not a time in seconds"},
        BadScript{"BackwardHold", "down@0.5-0.2",
                  "key script entry 'down@0.5-0.2': the release must come after the press"},
        BadScript{"Overlap", "down@0.1-0.5,down@0.3",
                  "key script entry 'down@0.3': overlaps an earlier press of the key"}),
    [](const auto& info) { return std::string(info.param.name); });

class KeyScriptPlayerTest : public testing::EngineTest {
 protected:
  // The frames (1-based) in which the key went down and came up.
  void Record(Key key, int frames, double frameTime = 1.0 / 60) {
    // Frames run one at a time because the edge flags hold for a single frame; a longer run would
    // miss those in between.
    for (int i = 0; i < frames; ++i) {
      RunFrames(1, frameTime);
      if (Keyboard::current()[key].wasPressedThisFrame()) downs.push_back(Time::frameCount());
      if (Keyboard::current()[key].wasReleasedThisFrame()) ups.push_back(Time::frameCount());
    }
  }
  std::vector<int> downs;
  std::vector<int> ups;
};

TEST_F(KeyScriptPlayerTest, PressesInTheFrameThatReachesTheTimeAndReleasesTapsOneFrameLater) {
  // The tap at 0.5 is reached in frame 0.5 * 60 = 30 and let go in frame 31. The down hold is
  // listed later but comes earlier, and both are over by frame 40, so the player has finished.
  KeyScriptPlayer player(InputSystem::Current(), KeyScript::Parse("left@0.5,down@0.1-0.2"));
  Record(Key::LeftArrow, 40);
  EXPECT_EQ(downs, std::vector<int>{30});
  EXPECT_EQ(ups, std::vector<int>{31});
  EXPECT_TRUE(player.finished());
}

TEST_F(KeyScriptPlayerTest, HoldsFromPressToRelease) {
  KeyScriptPlayer player(InputSystem::Current(), KeyScript::Parse("down@0.1-0.2"));
  Record(Key::DownArrow, 20);
  // 0.1 * 60 = 6 and 0.2 * 60 = 12: an explicit release replaces the one-frame tap.
  EXPECT_EQ(downs, std::vector<int>{6});
  EXPECT_EQ(ups, std::vector<int>{12});
}

TEST_F(KeyScriptPlayerTest, APressAndItsReleaseInOneLongFrameAreBothSeen) {
  KeyScriptPlayer player(InputSystem::Current(), KeyScript::Parse("down@0.1-0.2"));
  // One frame of 0.25 seconds passes both 0.1 and 0.2, so both edges belong to frame 1 and the key
  // ends up released.
  Record(Key::DownArrow, 1, 0.25);
  EXPECT_EQ(downs, std::vector<int>{1});
  EXPECT_EQ(ups, std::vector<int>{1});
  EXPECT_FALSE(Keyboard::current().downArrowKey().isPressed());
}

}  // namespace
}  // namespace engine
