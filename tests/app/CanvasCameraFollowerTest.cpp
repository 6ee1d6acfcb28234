/*
 * Checks how a panel is kept in front of a camera: where it stands, which way it faces and how
 * fast it gets there. The fixture supplies a camera at the origin and a helper that makes a panel,
 * and each test sets the follower's options, runs frames and compares the resulting transform.
 * With the default settings the target lies one unit along the camera's forward axis, which is +z
 * without rotation and +x after a yaw of 90 degrees. Options must be set before the frame that is
 * to use them, since the follower moves during RunFrames or in SnapToCamera.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "app/Utilities/CanvasCameraFollower.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace app {
namespace {

using engine::Euler;
using engine::Vector3;

// The tolerance bounds the length of the difference vector, not each axis by itself.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
  EXPECT_NEAR(glm::length(actual - expected), 0, tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

class CanvasCameraFollowerTest : public engine::testing::EngineTest {
 protected:
  // The canvas is added first, so the follower finds one and does not have to add its own.
  CanvasCameraFollower& AddFollower() {
    auto& panel = engine::GameObject::Create("Panel");
    panel.AddComponent<engine::Canvas>();
    return panel.AddComponent<CanvasCameraFollower>();
  }

  engine::Camera& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
};

TEST_F(CanvasCameraFollowerTest, TakesItsCanvasIntoWorldSpaceOrAddsOne) {
  auto& overlay = engine::GameObject::Create("Overlay");
  overlay.AddComponent<engine::Canvas>().renderMode = engine::RenderMode::ScreenSpaceOverlay;
  overlay.AddComponent<CanvasCameraFollower>();
  EXPECT_EQ(overlay.GetComponent<engine::Canvas>()->renderMode, engine::RenderMode::WorldSpace);

  auto& bare = engine::GameObject::Create("Bare");
  bare.AddComponent<CanvasCameraFollower>();
  ASSERT_NE(bare.GetComponent<engine::Canvas>(), nullptr);
  EXPECT_EQ(bare.GetComponent<engine::Canvas>()->renderMode, engine::RenderMode::WorldSpace);
}

TEST_F(CanvasCameraFollowerTest, CoversFiveTimesTheFrameTimeOfTheRemainingWayEachFrame) {
  auto& follower = AddFollower();
  RunFrames(1);
  EXPECT_EQ(follower.targetCamera.TryGet(), &camera);  // the main camera
  // The target is at z 1. The first frame covers 0.0833 of the way, the second 0.0833 of the
  // remaining 0.9167, which gives about 0.1597.
  const float t = 5.0f / 60;
  ExpectNear(follower.transform().position(), {0, 0, t});
  RunFrames(1);
  ExpectNear(follower.transform().position(), {0, 0, t + (1 - t) * t});
}

TEST_F(CanvasCameraFollowerTest, TurnsByTheNormalisedInterpolationOfFiveTimesTheFrameTime) {
  camera.transform().SetRotation(Euler(0, 90, 0));
  auto& follower = AddFollower();
  RunFrames(1);
  // From no rotation toward a quarter turn about y by t = 5/60: w = 1 - t + t cos 45, y = t sin 45,
  // normalised, is a turn of 2 atan(y / w) = 6.913 degrees; a spherical interpolation would give 7.5.
  ExpectNear(follower.transform().eulerAngles(), {0, 6.913f, 0}, 1e-3f);
}

TEST_F(CanvasCameraFollowerTest, WithoutAnEnabledCameraItFollowsTheFirstCameraOnAnActiveObject) {
  // The fixture's camera reference is dead from here on and must not be used in the rest of the
  // test.
  engine::Object::DestroyImmediate(&camera.gameObject());
  auto& disabled = engine::GameObject::Create("Disabled Camera").AddComponent<engine::Camera>();
  disabled.SetEnabled(false);
  disabled.transform().SetPosition({0, 0, 5});
  ASSERT_EQ(engine::Camera::main(), nullptr);
  auto& follower = AddFollower();
  // Without smoothing a single frame reaches the target, so the position below is exact: the
  // camera's z 5 plus the distance 1.
  follower.smoothFollow = false;
  RunFrames(1);
  EXPECT_EQ(follower.targetCamera.TryGet(), &disabled);
  EXPECT_TRUE(follower.enabled());
  ExpectNear(follower.transform().position(), {0, 0, 6});
  EXPECT_TRUE(log->Texts().empty());
}

TEST_F(CanvasCameraFollowerTest, AFrameOfAFifthOfASecondJumpsToTheTarget) {
  camera.transform().SetPosition({1, 2, 3});
  camera.transform().SetRotation(Euler(0, 90, 0));
  auto& follower = AddFollower();
  // Five times 0.2 s is 1, the whole of the remaining way, even with smoothing on. The target is
  // the camera's 1, 2, 3 plus one unit along +x.
  RunFrames(1, 0.2);
  ExpectNear(follower.transform().position(), {2, 2, 3});
  ExpectNear(follower.transform().forward(), {1, 0, 0});
}

TEST_F(CanvasCameraFollowerTest, ThePositionOffsetTurnsWithTheCameraOnlyWhenFollowingItsRotation) {
  camera.transform().SetRotation(Euler(90, 0, 0));  // looking straight down
  auto& follower = AddFollower();
  follower.smoothFollow = false;
  follower.positionOffset = {0, -0.2f, 0};
  RunFrames(1);
  // Looking down, the camera's up axis points along +z, so the offset of -0.2 in y becomes -0.2 in
  // z, added to the point one unit below the camera.
  ExpectNear(follower.transform().position(), {0, -1, -0.2f});  // below the line of sight, in the camera's frame
  follower.followCameraRotation = false;
  RunFrames(1);
  // Now the offset keeps the world's axes: 1 down along the view and 0.2 further down.
  ExpectNear(follower.transform().position(), {0, -1.2f, 0});
}

TEST_F(CanvasCameraFollowerTest, WithoutFollowingTheCameraRotationThePanelLooksAtTheCamera) {
  camera.transform().SetPosition({0, 1, 0});
  camera.transform().SetRotation(Euler(0, 90, 0));
  auto& follower = AddFollower();
  follower.smoothFollow = false;
  follower.followCameraRotation = false;
  RunFrames(1);
  // The position still uses the camera's forward axis. Only the panel's own rotation stops copying
  // the camera's.
  ExpectNear(follower.transform().position(), {1, 1, 0});
  ExpectNear(follower.transform().forward(), {-1, 0, 0});

  follower.distanceFromCamera = 0;  // at the camera's place there is no direction to look in
  RunFrames(1);
  // The panel goes back to no rotation and does not keep the -x direction of the frame before.
  ExpectNear(follower.transform().forward(), {0, 0, 1});
}

TEST_F(CanvasCameraFollowerTest, OnlyFollowingThePositionNeverTurnsThePanel) {
  camera.transform().SetRotation(Euler(0, 90, 0));
  auto& follower = AddFollower();
  follower.onlyFollowPosition = true;
  follower.smoothFollow = false;
  RunFrames(1);
  // The snap has to respect the option too, so both ways of moving the panel are run before the
  // checks.
  follower.SnapToCamera();
  ExpectNear(follower.transform().position(), {1, 0, 0});
  ExpectNear(follower.transform().forward(), {0, 0, 1});
}

TEST_F(CanvasCameraFollowerTest, TheSnapTakesTheCameraRotationEvenWhenTheFrameStepDoesNotTurn) {
  camera.transform().SetRotation(Euler(0, 90, 0));
  auto& follower = AddFollower();
  // Smoothing stays on, so after the frame the panel is only part of the way along. The snap must
  // then finish both the move and the turn.
  follower.alwaysFaceCamera = false;
  RunFrames(1);
  ExpectNear(follower.transform().forward(), {0, 0, 1});
  // The offset is added to the camera's yaw: 90 + 180 = 270 degrees, which faces -x.
  follower.rotationOffset = {0, 180, 0};
  follower.SnapToCamera();
  ExpectNear(follower.transform().position(), {1, 0, 0});
  ExpectNear(follower.transform().forward(), {-1, 0, 0});  // its other face toward the camera
}

TEST_F(CanvasCameraFollowerTest, WithoutACameraItSaysSoAndSwitchesItselfOff) {
  engine::Object::DestroyImmediate(&camera.gameObject());
  auto& follower = AddFollower();
  // Two frames, so that a follower that stayed enabled would log its message a second time.
  RunFrames(2);
  EXPECT_FALSE(follower.enabled());
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"CanvasCameraFollower: No camera found!"});
}

}  // namespace
}  // namespace app
