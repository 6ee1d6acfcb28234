/*
 * Tests the dual-view components one at a time, on small scenes made in code. Most tests create
 * their objects, set the component's public fields and then either run frames, for components that
 * work by themselves, or call the method a control would call. AddRig supplies the XR origin and
 * camera that the pose follower and the cube placement look for; tests that leave it out cover the
 * case without a camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "companion/controller/XRCameraPoseFollower.h"
#include "companion/scene/CubeManipulation.h"
#include "companion/scene/FusionSceneManager.h"
#include "companion/touch/ObjectCameraHeightSetter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/xr/XROrigin.h"
#include "tests/companion/TestSupport.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

using engine::Vector3;

using testing::ExpectNear;

class DualViewTest : public engine::testing::EngineTest {
 protected:
  // An XR rig at the origin whose camera stands at position.
  engine::Camera& AddRig(const Vector3& position) {
    // The camera is a child of the rig, so a test can reach the origin through the camera's parent
    // and switch the whole rig off.
    auto& rig = engine::GameObject::Create("XR Origin");
    auto& cameraObject = engine::GameObject::Create("Main Camera", &rig.transform());
    cameraObject.transform().SetPosition(position);
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    rig.AddComponent<engine::XROrigin>().camera = camera;
    return camera;
  }
};

// One combination of the follower's two switches, with the world position it must have after a
// single frame.
struct FollowerCase {
  const char* name;
  bool trackPosition;
  bool usePositionOffset;
  Vector3 expected;
};

class PoseFollowerTest : public DualViewTest, public ::testing::WithParamInterface<FollowerCase> {};

TEST_P(PoseFollowerTest, FollowsTheCameraPositionWithTheWorldOffset) {
  auto& camera = AddRig({1, 2, 3});
  camera.transform().SetRotation(engine::Euler(0, 90, 0));  // the offset does not turn with it
  auto& followerObject = engine::GameObject::Create("Follower");
  followerObject.transform().SetPosition({7, 7, 7});
  auto& follower = followerObject.AddComponent<XRCameraPoseFollower>();
  follower.TrackPosition = GetParam().trackPosition;
  follower.UsePositionOffset = GetParam().usePositionOffset;
  RunFrames(1);
  ExpectNear(followerObject.transform().position(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PoseFollowerTest,
                         ::testing::Values(FollowerCase{"Defaults", true, true, {1, 1.5f, 3}},
                                           FollowerCase{"WithoutOffset", true, false, {1, 2, 3}},
                                           FollowerCase{"NotTrackingPosition", false, true, {7, 7, 7}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The camera is turned by 90 degrees to show that its rotation is not what gets copied. The
// follower keeps its own rotation until a source is assigned, and then takes over the source's on
// the next frame.
TEST_F(DualViewTest, PoseFollowerCopiesTheRotationOfItsSourceOnly) {
  auto& camera = AddRig({0, 0, 0});
  camera.transform().SetRotation(engine::Euler(0, 90, 0));
  auto& follower = engine::GameObject::Create("Follower").AddComponent<XRCameraPoseFollower>();
  RunFrames(1);
  ExpectNear(follower.transform().forward(), {0, 0, 1});  // no source: the rotation stays

  auto& source = engine::GameObject::Create("Model");
  source.transform().SetRotation(engine::Euler(0, -30, 0));
  follower._rotationTransform = source.transform();
  RunFrames(1);
  ExpectNear(follower.transform().forward(), engine::Euler(0, -30, 0) * Vector3(0, 0, 1));
}

// Two frames are run to show that the message comes once: the follower disables itself the first
// time. The log is compared as a whole, so any further message fails the test as well.
TEST_F(DualViewTest, PoseFollowerWithoutACameraSaysSoAndSwitchesItselfOff) {
  auto& follower = engine::GameObject::Create("Follower").AddComponent<XRCameraPoseFollower>();
  RunFrames(2);
  EXPECT_FALSE(follower.enabled());
  EXPECT_EQ(log->Texts(), std::vector<std::string>{"No XR Camera in the scene"});
}

// A cube with one shared material and the controls wired to it. The members are initialised in the
// order of their declaration, and renderer is added to cubeObject, so cubeObject has to stay
// first.
class CubeTest : public DualViewTest {
 protected:
  CubeTest() {
    // All three angles differ from zero, so a change that loses the x or z angle is noticed.
    cubeObject.transform().SetLocalEulerAngles({10, 50, 20});
    manipulation.cube = cubeObject;
    manipulation.meshRenderer = renderer;
    renderer.sharedMaterials = {shared};
  }

  engine::GameObject& cubeObject = engine::GameObject::Create("Cube");
  engine::MeshRenderer& renderer = cubeObject.AddComponent<engine::MeshRenderer>();
  CubeManipulation& manipulation = engine::GameObject::Create("Cube controls").AddComponent<CubeManipulation>();
  std::shared_ptr<engine::Material> shared = std::make_shared<engine::Material>();
};

// A slider value of 30 replaces the y angle of 50 by -30 and keeps x at 10 and z at 20. Two
// directions are compared because a single one would not show a wrong turn about itself.
TEST_F(CubeTest, TheSliderTurnsTheCubeTheOtherWayAboutItsVerticalAxis) {
  auto& slider = engine::GameObject::Create("Slider").AddComponent<engine::Slider>();
  slider.SetRange(0, 360);
  slider.SetValue(30);
  manipulation.UpdateRotation(slider);
  ExpectNear(cubeObject.transform().localRotation() * Vector3(0, 0, 1), engine::Euler(10, -30, 20) * Vector3(0, 0, 1));
  ExpectNear(cubeObject.transform().localRotation() * Vector3(0, 1, 0), engine::Euler(10, -30, 20) * Vector3(0, 1, 0));
}

// The first call must put another material in the slot in place of the shared one, or everything
// else using that material would change colour too. After the second call there is still one slot,
// now blue, and the shared material is still white.
TEST_F(CubeTest, RecolouringGivesTheCubeItsOwnMaterial) {
  auto& image = engine::GameObject::Create("Red").AddComponent<engine::Image>();
  image.color = {1, 0, 0, 1};
  manipulation.SetColor(image);
  image.color = {0, 0, 1, 1};
  manipulation.SetColor(image);
  ASSERT_EQ(renderer.sharedMaterials.size(), 1u);
  EXPECT_NE(renderer.sharedMaterials[0], shared);
  EXPECT_EQ(renderer.sharedMaterials[0]->color, engine::Vector4(0, 0, 1, 1));
  EXPECT_EQ(shared->color, engine::Vector4(1, 1, 1, 1));
}

// The toggle is not connected to the controls here, so each change is passed on by an explicit
// call.
TEST_F(CubeTest, TheToggleShowsAndHidesTheCube) {
  auto& toggle = engine::GameObject::Create("Visible").AddComponent<engine::Toggle>();
  toggle.SetIsOn(false);
  manipulation.UpdateVisibility(toggle);
  EXPECT_FALSE(cubeObject.activeSelf());
  toggle.SetIsOn(true);
  manipulation.UpdateVisibility(toggle);
  EXPECT_TRUE(cubeObject.activeSelf());
}

// The cube stays at the origin both without a rig and with an inactive one. Once the rig is active
// again, the cube goes 1.25 along the camera's forward direction.
TEST_F(CubeTest, PlacingPutsTheCubeInFrontOfAnActiveOriginCameraOnly) {
  manipulation.PlaceCube();  // no origin: nothing happens
  ExpectNear(cubeObject.transform().position(), {0, 0, 0});

  auto& camera = AddRig({0, 0, 0});
  camera.transform().parent()->gameObject().SetActive(false);
  manipulation.PlaceCube();
  ExpectNear(cubeObject.transform().position(), {0, 0, 0});

  camera.transform().parent()->gameObject().SetActive(true);
  manipulation.PlaceCube();
  ExpectNear(cubeObject.transform().position(), {0, 0, 1.25f});
}

// Each scene's builder records its name, so the list shows which scene was built and how often.
// Index 1 gives "Second", the reload gives "Second" again, and the name gives "First".
TEST_F(DualViewTest, SceneSwitchingLoadsByIndexNameOrTheActiveScene) {
  std::vector<std::string> built;
  engine::SceneManager::SetBuildList({{"First", [&](engine::Scene&) { built.push_back("First"); }},
                                      {"Second", [&](engine::Scene&) { built.push_back("Second"); }}});
  engine::SceneManager::LoadScene(0);
  // Applies the first load at once, so that the manager below is created in the "First" scene and
  // not in the one before it.
  engine::SceneManager::ApplyPendingLoad();
  auto& manager = engine::GameObject::Create("Scenes").AddComponent<FusionSceneManager>();
  manager.LoadSceneByID(1);
  RunFrames(1);
  // A new manager is created after each load, and the earlier one is not used across it.
  auto* second = &engine::GameObject::Create("Scenes").AddComponent<FusionSceneManager>();
  second->ReloadScene();
  RunFrames(1);
  second = &engine::GameObject::Create("Scenes").AddComponent<FusionSceneManager>();
  second->LoadSceneByName("First");
  RunFrames(1);
  EXPECT_EQ(built, (std::vector<std::string>{"First", "Second", "Second", "First"}));
}

// With the parent inactive the child is inactive in the hierarchy throughout, though its own flag
// starts as true. The first toggle must therefore give false; a toggle based on the effective
// state would give true.
TEST_F(DualViewTest, ToggleFlipsTheObjectsOwnFlagAndQuitQuits) {
  auto& parent = engine::GameObject::Create("Parent");
  auto& child = engine::GameObject::Create("Child", &parent.transform());
  parent.SetActive(false);
  auto& manager = engine::GameObject::Create("Scenes").AddComponent<FusionSceneManager>();
  manager.ToggleObjectVisibility(child);
  EXPECT_FALSE(child.activeSelf());
  manager.ToggleObjectVisibility(child);
  EXPECT_TRUE(child.activeSelf());
  manager.Quit();
  EXPECT_TRUE(loop->quitRequested());
}

// Only y is taken from the camera; x and z stay 2 and 3. The first frame lifts the object to 1.6,
// and the camera's move to 1.2 has no effect until onlyStart is cleared.
TEST_F(DualViewTest, HeightSetterLiftsOnceAtStartOrEveryFrame) {
  auto& camera = AddRig({0, 1.6f, 0});
  auto& object = engine::GameObject::Create("Cube");
  object.transform().SetPosition({2, 0, 3});
  auto& setter = engine::GameObject::Create("Height").AddComponent<ObjectCameraHeightSetter>();
  setter.cameraTransform = camera.transform();
  setter.objectTransform = object.transform();
  RunFrames(1);
  ExpectNear(object.transform().position(), {2, 1.6f, 3});
  camera.transform().SetPosition({0, 1.2f, 0});
  RunFrames(1);
  ExpectNear(object.transform().position(), {2, 1.6f, 3});
  setter.onlyStart = false;
  RunFrames(1);
  ExpectNear(object.transform().position(), {2, 1.2f, 3});
  // With the camera reference cleared, SetHeight must leave the object as it is.
  setter.cameraTransform.Reset();
  setter.SetHeight();
  ExpectNear(object.transform().position(), {2, 1.2f, 3});
}

}  // namespace
}  // namespace companion
