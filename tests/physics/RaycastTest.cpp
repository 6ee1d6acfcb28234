// Ray casts against box and mesh colliders at the poses of the last transform sync.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::BoxMesh;
using testing::Near;
using RaycastTest = testing::EngineTest;

// The pose set here reaches ray casts only through the next sync, so a caller may still set center
// and size on the result.
BoxCollider& Box(const Vector3& position, const Vector3& scale = {1, 1, 1}) {
  GameObject& object = GameObject::Create("box");
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  return object.AddComponent<BoxCollider>();
}

TEST_F(RaycastTest, HitsTheNearestColliderOnTheRayInItsScaledSpace) {
  BoxCollider& far = Box({0, 0, 10});
  BoxCollider& near = Box({0, 0, 5}, {2, 2, 2});
  // center and size are in local space, so the scale of 2 doubles them: the world centre is z = 5
  // + 0.5 = 5.5, the depth is 1, and the front face stands at z = 5.
  near.center = {0, 0, 0.25f};
  near.size = {1, 1, 0.5f};
  Box({3, 0, 2});  // beside the ray
  Physics::SyncTransforms();

  // The direction has length 2, yet the distance expected is 5 world units, not 2.5 direction
  // lengths, so the cast has to normalise it.
  const auto hit = Physics::Raycast({0, 0, 0}, {0, 0, 2});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_NEAR(hit->distance, 5.0f, 1e-4f);
  EXPECT_TRUE(Near(hit->point, {0, 0, 5}));

  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f), std::nullopt);
  // No sync follows the two deactivations: colliders of inactive objects must drop out at once,
  // unlike a move, which waits for a sync.
  far.gameObject().SetActive(false);
  near.gameObject().SetActive(false);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}), std::nullopt);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 0}), std::nullopt);
}

TEST_F(RaycastTest, ThePhysicsWorldSeesMovesOnlyAfterASync) {
  BoxCollider& box = Box({0, 0, 5});
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}), std::nullopt) << "not in the world before a sync";

  RunFrames(1);  // each frame syncs before drawing
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));

  box.transform().SetPosition({0, 10, 5});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1})) << "still at the synced pose";
  Physics::SyncTransforms();
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, {0, 0, 1}), std::nullopt);
}

TEST_F(RaycastTest, MeshCollidersAreHitOnTheirTrianglesFromEitherSide) {
  GameObject& object = GameObject::Create("mesh");
  object.transform().SetPosition({0, 0, 4});
  // The turn points a vertical edge of the box at the origin. Half a side is 1, so the edge is
  // sqrt(2) from the centre, at z = 4 - 1.414 = 2.586.
  object.transform().SetRotation(Euler(0, 45, 0));
  auto& collider = object.AddComponent<MeshCollider>();
  collider.sharedMesh = BoxMesh({2, 2, 2});
  Physics::SyncTransforms();

  const auto front = Physics::Raycast({0, 0, 0}, {0, 0, 1});
  ASSERT_TRUE(front);
  EXPECT_NEAR(front->distance, 4 - std::sqrt(2.0f), 1e-4f);  // the corner of the turned box
  // The ray starts at the centre and meets a triangle from behind, so culling back faces would
  // lose this hit.
  const auto inside = Physics::Raycast({0, 0, 4}, {0, 0, 1});
  ASSERT_TRUE(inside);
  EXPECT_NEAR(inside->distance, std::sqrt(2.0f), 1e-4f);
  EXPECT_EQ(Physics::Raycast({0, 3, 0}, {0, 0, 1}), std::nullopt);
}

}  // namespace
}  // namespace engine
