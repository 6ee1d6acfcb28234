/*
 * Checks how gyroscope rates turn a controller model and how a reset lines the model up with the
 * heading of the XR camera. The fixture builds rig, camera and model first, because GyroToRotation
 * already holds the origin's camera when AddComponent returns. A test then queues a rate, runs
 * frames and compares the model's transform. A queued rate stays in force after the frame that
 * took it in, so one QueueRate drives the later frames too.
 */
#include <gtest/gtest.h>

#include "companion/controller/GyroResetButton.h"
#include "companion/controller/GyroToRotation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/xr/XROrigin.h"
#include "tests/companion/TestSupport.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

using engine::Euler;
using engine::Quaternion;
using engine::Vector3;

using testing::ExpectNear;

// A quaternion and its negation are the same rotation, so the absolute dot product of two unit
// quaternions is compared with 1. A compare by component could fail on the sign alone.
void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected) {
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-6);
}

// An XR rig whose camera the controller model follows, and the model turned by the gyroscope.
class GyroscopeTest : public engine::testing::EngineTest {
 protected:
  GyroscopeTest() {
    auto& rig = engine::GameObject::Create("XR Origin");
    auto& cameraObject = engine::GameObject::Create("Main Camera", &rig.transform());
    camera = &cameraObject.AddComponent<engine::Camera>();
    rig.AddComponent<engine::XROrigin>().camera = camera;
  }

  GyroToRotation& AddGyroToRotation() {
    auto& gyro = engine::GameObject::Create("Gyro").AddComponent<GyroToRotation>();
    gyro.controllerRepresentation = model;
    return gyro;
  }

  void QueueRate(const Vector3& rate) {
    engine::InputSystem::Current().QueueStateEvent(&engine::Gyroscope::current(), engine::GyroscopeState{rate});
  }

  engine::Camera* camera = nullptr;
  engine::GameObject& model = engine::GameObject::Create("Controller model");
};

TEST_F(GyroscopeTest, TheRateTurnsTheModelByThatManyDegreesEachFrameAtAnyFrameRate) {
  auto& gyro = AddGyroToRotation();
  EXPECT_EQ(gyro.xrCamera.TryGet(), camera);  // the origin's camera
  QueueRate({1, 2, 3});
  RunFrames(1, 1.0 / 60);
  // The sensor axes are remapped: x is negated, y and z are swapped and negated.
  ExpectNear(gyro.RotationRate(), {-1, -3, -2});
  ExpectSameRotation(model.transform().rotation(), Euler(-1, -3, -2));
  // This frame lasts three times as long as the first yet adds the same turn, so the rate is not
  // scaled by frame time.
  RunFrames(1, 1.0 / 20);
  ExpectSameRotation(model.transform().rotation(), Euler(-1, -3, -2) * Euler(-1, -3, -2));

  gyro.EnableGyro(false);
  const Quaternion still = model.transform().rotation();
  RunFrames(3);
  ExpectSameRotation(model.transform().rotation(), still);
  // Switching off freezes the model, but the last rate stays readable instead of dropping to zero.
  ExpectNear(gyro.rotationRate, {-1, -3, -2});
}

TEST_F(GyroscopeTest, ResetKeepsOnlyTheCameraHeading) {
  camera->transform().SetRotation(Euler(30, 90, 0));  // 30 degrees down, 90 to the right
  model.transform().SetRotation(Euler(10, -40, 25));
  auto& gyro = AddGyroToRotation();
  gyro.ResetGyro();
  // A yaw of 90 degrees makes forward +x. The camera's pitch and the model's own tilt are both
  // dropped, which the vertical up vector shows.
  ExpectNear(model.transform().forward(), {1, 0, 0});
  ExpectNear(model.transform().up(), {0, 1, 0});

  camera->transform().SetRotation(Euler(90, 0, 0));  // straight down: no heading to take
  gyro.ResetGyro();
  ExpectNear(model.transform().forward(), {1, 0, 0});
}

TEST_F(GyroscopeTest, TheResetButtonRealignsAtThePressAndAtTheEndOfEveryHeldFrame) {
  AddGyroToRotation();
  auto& button = engine::GameObject::Create("Reset").AddComponent<GyroResetButton>();
  RunFrames(1);
  QueueRate({0, 0, 20});  // turns the model 20 degrees about y in every frame
  camera->transform().SetRotation(Euler(0, 45, 0));

  // No frame runs before the next check, so the press handler itself has to realign the model.
  button.OnPointerDown({});
  ExpectNear(model.transform().forward(), camera->transform().forward());
  for (int frame = 0; frame < 3; ++frame) {
    camera->transform().SetRotation(Euler(0, 45 + 10.0f * frame, 0));
    // The gyroscope turns the model during this frame, so the reset has to come after that turn;
    // otherwise the model would end 20 degrees off.
    RunFrames(1);
    ExpectNear(model.transform().forward(), camera->transform().forward());
  }
  button.OnPointerUp({});
  RunFrames(1);
  // The camera stopped at 65 degrees. The z rate of 20 becomes -20 about y, so the model is at 45
  // after one free frame and at 25 after two.
  ExpectNear(model.transform().forward(), Euler(0, 45 + 20 - 20, 0) * Vector3(0, 0, 1));
  RunFrames(1);
  ExpectNear(model.transform().forward(), Euler(0, 45 + 20 - 40, 0) * Vector3(0, 0, 1));
}

TEST_F(GyroscopeTest, TheResetButtonDoesNothingInASceneWithoutModels) {
  auto& button = engine::GameObject::Create("Reset").AddComponent<GyroResetButton>();
  button.OnPointerDown({});
  RunFrames(2);
  button.OnPointerUp({});
  RunFrames(1);
  EXPECT_TRUE(log->Entries().empty());
}

}  // namespace
}  // namespace companion
