// Clips sampled onto the nodes below an Animation, once a frame at the animation stage.

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::Near;

// A clip of two seconds that moves "Body/Arm" from x 0 to x 2 and turns "Body" by 90 degrees.
std::shared_ptr<AnimationClip> Swing(const std::string& name = "Swing") {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = 2;
  AnimationClip::Channel arm;
  arm.path = "Body/Arm";
  // With keys at 0 s and 2 s, the arm's x equals the clip time in seconds, and the body's yaw is
  // 45 degrees a second: at 0.5 s they read 0.5 and 22.5.
  arm.positions = {{0, {0, 0, 0}}, {2, {2, 0, 0}}};
  AnimationClip::Channel body;
  body.path = "Body";
  body.rotations = {{0, Euler(0, 0, 0)}, {2, Euler(0, 90, 0)}};
  // The order matters to the test that renames channels[1], which has to be the body's channel.
  clip->channels = {arm, body};
  return clip;
}

// Builds Model > Body > Arm. The channel paths start below the root, so "Body/Arm" resolves only
// when the Animation sits on root.
class AnimationTest : public testing::EngineTest {
 protected:
  AnimationTest() {
    root.transform().SetPosition({5, 0, 0});
    // No sample of the clip gives this position, so an arm still at 9, 9, 9 was never written to.
    arm.transform().SetLocalPosition({9, 9, 9});
  }

  GameObject& root = GameObject::Create("Model");
  GameObject& body = GameObject::Create("Body", &root.transform());
  GameObject& arm = GameObject::Create("Arm", &body.transform());
};

TEST_F(AnimationTest, PlaysTheCurrentClipFromItsStartAndLoops) {
  auto& animation = root.AddComponent<Animation>();
  animation.clip = Swing();
  EXPECT_FALSE(animation.isPlaying());
  ASSERT_TRUE(animation.Play());
  EXPECT_TRUE(animation.isPlaying());

  RunFrames(1, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0, 0, 0})) << "the first sample is the clip's start";
  RunFrames(1, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0.5f, 0, 0}));
  EXPECT_TRUE(Near(body.transform().localEulerAngles(), {0, 22.5f, 0}));
  // The last sample stood at 0.5 s, and four frames of 0.5 s bring the time to 2.5 s, one clip
  // length of 2 s past it.
  RunFrames(4, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0.5f, 0, 0})) << "2.5 s wraps to 0.5 s";
  EXPECT_TRUE(Near(root.transform().position(), {5, 0, 0})) << "the root has no channel";

  animation.Stop();
  EXPECT_FALSE(animation.isPlaying());
  RunFrames(2, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0.5f, 0, 0})) << "stop leaves the last pose";
}

TEST_F(AnimationTest, WithoutACurrentClipNothingPlays) {
  auto& animation = root.AddComponent<Animation>();
  // AddClip only fills the list. Play needs the clip field, which stays unset here.
  animation.AddClip(Swing());
  EXPECT_FALSE(animation.Play());
  EXPECT_FALSE(animation.isPlaying());
  RunFrames(2);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {9, 9, 9}));
}

TEST_F(AnimationTest, PlaysAutomaticallyWhenShownAndHoldsWhileHidden) {
  // Hidden before the component is added, so the clips can be set up before the object is first
  // shown.
  root.SetActive(false);
  auto& animation = root.AddComponent<Animation>();
  animation.AddClip(Swing("First"));
  animation.AddClip(Swing("Second"));
  animation.clip = animation.clips().front();
  ASSERT_EQ(animation.clips().size(), 2u);
  EXPECT_EQ(animation.clips()[1]->name, "Second");
  RunFrames(2, 0.5);
  EXPECT_FALSE(animation.isPlaying());

  root.SetActive(true);
  EXPECT_TRUE(animation.isPlaying());
  // The first frame after showing samples 0 s and the second 0.5 s, so the two hidden frames
  // before added no time.
  RunFrames(2, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0.5f, 0, 0}));
  root.SetActive(false);
  RunFrames(2, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0.5f, 0, 0}));
}

TEST_F(AnimationTest, ChannelsOfMissingNodesAreSkippedAndAZeroLengthClipHoldsItsStart) {
  auto clip = Swing();
  // The keys at 0 s and 2 s remain. Only the length is zero, so no frame may move the time off the
  // start.
  clip->length = 0;
  clip->channels[1].path = "Nobody";
  // The arm's channel has position keys only, so this turn has to survive the sampling.
  arm.transform().SetLocalRotation(Euler(0, 10, 0));
  auto& animation = root.AddComponent<Animation>();
  animation.clip = clip;
  animation.Play();
  RunFrames(3, 0.5);
  EXPECT_TRUE(Near(arm.transform().localPosition(), {0, 0, 0}));
  EXPECT_TRUE(Near(body.transform().localEulerAngles(), {0, 0, 0}));
  EXPECT_TRUE(Near(arm.transform().localEulerAngles(), {0, 10, 0})) << "a channel without rotation keys";
}

}  // namespace
}  // namespace engine
