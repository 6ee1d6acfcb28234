// Interactors grabbing, moving, turning and scaling an object, and the bounds control's visuals.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/Interactor.h"
#include "engine/interaction/ObjectManipulator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::BoxMesh;
using testing::Near;

// The collider sits on the child and the manipulator on its parent, so each successful grab also
// shows that a hit on a part finds the manipulator above it.
class ManipulationTest : public testing::EngineTest {
 protected:
  ManipulationTest() {
    model.transform().SetPosition({0, 0, 2});
    part.AddComponent<BoxCollider>();
    // No frame has run yet, so the move to z = 2 is passed to physics by hand; a Select before
    // that could look for the box in its old place.
    Physics::SyncTransforms();
  }

  // The hand faces from position towards lookAt, so the two must differ for the direction to
  // exist.
  Interactor& Hand(const Vector3& position, const Vector3& lookAt) {
    GameObject& hand = GameObject::Create("hand");
    hand.transform().SetPosition(position);
    hand.transform().SetRotation(LookRotation(lookAt - position));
    return hand.AddComponent<Interactor>();
  }

  // Declaration order counts: part needs the model's transform and manipulator the model itself
  // while the members are initialised.
  GameObject& model = GameObject::Create("model");
  GameObject& part = GameObject::Create("part", &model.transform());
  ObjectManipulator& manipulator = model.AddComponent<ObjectManipulator>();
};

TEST_F(ManipulationTest, OneHandMovesAndTurnsTheObjectWithItsOwnPose) {
  Interactor& hand = Hand({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hand.Select());
  EXPECT_EQ(hand.selected(), &manipulator);

  hand.transform().SetPosition({1, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(model.transform().position(), {1, 0, 2}));

  // The object hangs at (0, 0, 2) from the hand. A quarter turn about y makes that (2, 0, 0), and
  // with the hand at (1, 0, 0) the object comes to (3, 0, 0).
  hand.transform().SetRotation(Euler(0, 90, 0));  // turning on the spot swings the object round
  RunFrames(1);
  EXPECT_TRUE(Near(model.transform().position(), {3, 0, 0}));
  EXPECT_TRUE(Near(model.transform().eulerAngles(), {0, 90, 0}));

  hand.Release();
  EXPECT_EQ(manipulator.holderCount(), 0u);
  // The hand moves after letting go, and the object must stay: a released hand has no more
  // influence.
  hand.transform().SetPosition({0, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(model.transform().position(), {3, 0, 0}));
}

TEST_F(ManipulationTest, TwoHandsInMultipleModeScaleByTheirDistance) {
  // Set before the grabs, since in single mode the second hand would take the object from the
  // first.
  manipulator.selectMode = SelectMode::Multiple;
  Interactor& left = Hand({-0.25f, 0, 0}, {-0.25f, 0, 2});
  Interactor& right = Hand({0.25f, 0, 0}, {0.25f, 0, 2});
  ASSERT_TRUE(left.Select());
  ASSERT_TRUE(right.Select());
  EXPECT_EQ(manipulator.holderCount(), 2u);

  // The hands' distance grows from 0.5 to 1, a factor of 2, while their midpoint stays at the
  // origin. The offset (0, 0, 2) from that midpoint doubles to (0, 0, 4).
  left.transform().SetPosition({-0.5f, 0, 0});
  right.transform().SetPosition({0.5f, 0, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(model.transform().localScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(model.transform().position(), {0, 0, 4})) << "the offset from the hands grows too";

  // Let go with one hand: the other carries on from where the object is now.
  right.Release();
  // The left hand rises by 1 from where it was at the release, so the object goes from (0, 0, 4)
  // to (0, 1, 4) and keeps its scale of 2.
  left.transform().SetPosition({-0.5f, 1, 0});
  RunFrames(1);
  EXPECT_TRUE(Near(model.transform().position(), {0, 1, 4}));
  EXPECT_TRUE(Near(model.transform().localScale(), {2, 2, 2}));
}

TEST_F(ManipulationTest, SingleModeHandsTheObjectToTheLatestHand) {
  Interactor& first = Hand({0, 0, 0}, {0, 0, 2});
  Interactor& second = Hand({0, 0.2f, 0}, {0, 0.2f, 2});
  ASSERT_TRUE(first.Select());
  ASSERT_TRUE(second.Select());
  EXPECT_EQ(manipulator.holderCount(), 1u);
  EXPECT_EQ(first.selected(), nullptr);

  // Release is not called: the destruction alone must end the hold by the next frame.
  Object::DestroyImmediate(second.gameObject());
  RunFrames(1);
  EXPECT_EQ(manipulator.holderCount(), 0u) << "a destroyed hand holds nothing";
}

TEST_F(ManipulationTest, HandsMissOrGrabNothingWithoutAnEnabledManipulator) {
  // This hand looks straight up and misses. The next one is aimed at the box, so there the
  // disabled manipulator is the cause.
  EXPECT_FALSE(Hand({0, 0, 0}, {0, 5, 0}).Select());
  manipulator.SetEnabled(false);
  EXPECT_FALSE(Hand({0, 0, 0}, {0, 0, 2}).Select());
}

TEST_F(ManipulationTest, BoundsControlBuildsItsVisualsAtOnceAndKeepsThemOnTheBounds) {
  part.transform().SetLocalPosition({0, 1, 0});
  auto& renderer = part.AddComponent<MeshRenderer>();
  renderer.mesh = BoxMesh({2, 1, 0.5f});
  // The corner lies half a unit out on each axis, so scaling the frame by the size of the bounds
  // puts it on their corner: (0, 1, 2) + (1, 0.5, 0.25) = (1, 1.5, 2.25).
  const Prefab& frame = Prefab::Create("Frame", [](GameObject& root) {
    GameObject::Create("Corner", &root.transform()).transform().SetLocalPosition({0.5f, 0.5f, 0.5f});
  });
  auto& control = model.AddComponent<BoundsControl>();
  control.SetBoundsVisualsPrefab(&frame);
  ASSERT_NE(control.visuals(), nullptr);
  EXPECT_EQ(control.visuals()->transform().parent(), &model.transform());
  EXPECT_TRUE(Near(control.visuals()->transform().localPosition(), {0, 1, 0}));
  EXPECT_TRUE(Near(control.visuals()->transform().GetChild(0).position(), {1, 1.5f, 2.25f})) << "a corner handle";

  // Nothing tells the control about the new mesh; it picks up the changed bounds during the frame.
  renderer.mesh = BoxMesh({4, 1, 1});
  RunFrames(1);
  EXPECT_TRUE(Near(control.visuals()->transform().localScale(), {4, 1, 1}));

  control.SetBoundsVisualsPrefab(nullptr);
  EXPECT_EQ(control.visuals(), nullptr);
  // The child left over is part; the visuals are already gone, without a frame in between.
  EXPECT_EQ(model.transform().childCount(), 1u);
}

}  // namespace
}  // namespace engine
