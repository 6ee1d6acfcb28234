/*
 * Checks how transforms combine local poses into world poses, how reparenting keeps one or the
 * other, and how cached world poses stay correct. The first tests use small hand-computed trees
 * and compare with a tolerance helper. The parameterized suite builds a parent, child and
 * grandchild, fills their caches, applies one change and compares each world value with a newly
 * built copy of the same chain. No world value has to be written down for those cases.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

using testing::Near;

using TransformTest = testing::EngineTest;

TEST_F(TransformTest, WorldPoseComposesDownTheTree) {
  Transform& parent = GameObject::Create("parent").transform();
  parent.SetPosition({1, 0, 0});
  parent.SetRotation(Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = GameObject::Create("child", &parent).transform();
  child.SetLocalPosition({0, 0, 1});

  // The child's local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned by the 90 degree yaw to (2, 0,
  // 0), and moved by the parent's (1, 0, 0) to (3, 0, 0).
  EXPECT_TRUE(Near(child.position(), {3, 0, 0}));
  EXPECT_TRUE(Near(child.forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(child.lossyScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(parent.InverseTransformPoint({3, 0, 0}), {0, 0, 1}));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalPose) {
  Transform& parent = GameObject::Create("parent").transform();
  parent.SetPosition({0, 5, 0});
  parent.SetLocalScale({2, 2, 2});
  Transform& kept = GameObject::Create("kept").transform();
  kept.SetPosition({1, 1, 1});
  // Keeping the world pose means new local values: under a parent at (0, 5, 0) with scale 2, the
  // position becomes (0.5, -2, 0.5) and the scale 0.5.
  kept.SetParent(&parent, true);
  EXPECT_TRUE(Near(kept.position(), {1, 1, 1}));
  EXPECT_TRUE(Near(kept.lossyScale(), {1, 1, 1}));

  Transform& local = GameObject::Create("local").transform();
  local.SetPosition({1, 1, 1});
  local.SetParent(&parent, false);
  EXPECT_TRUE(Near(local.localPosition(), {1, 1, 1}));
  // With the local pose kept, (1, 1, 1) is doubled and raised by 5, which gives (2, 7, 2).
  EXPECT_TRUE(Near(local.position(), {2, 7, 2}));

  // Without a second argument the world pose is kept; keeping the local one would put the object
  // back at (1, 1, 1).
  local.SetParent(nullptr);
  EXPECT_EQ(local.parent(), nullptr);
  EXPECT_TRUE(Near(local.position(), {2, 7, 2}));
}

TEST_F(TransformTest, SiblingOrderAndReparentingIntoAnInactiveParent) {
  Transform& parent = GameObject::Create("parent").transform();
  Transform& a = GameObject::Create("a", &parent).transform();
  GameObject::Create("b", &parent);
  a.SetAsLastSibling();
  EXPECT_EQ(parent.GetChild(0).gameObject().name, "b");
  EXPECT_EQ(a.GetSiblingIndex(), 1u);

  parent.gameObject().SetActive(false);
  Transform& moved = GameObject::Create("moved").transform();
  moved.SetParent(&parent);
  EXPECT_FALSE(moved.gameObject().activeInHierarchy());
  // The call is ignored and leaves the earlier parent in place.
  moved.SetParent(&moved);
  EXPECT_EQ(moved.parent(), &parent) << "a transform cannot be its own parent";
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
  Transform& t = GameObject::Create("t").transform();
  t.SetRotation(Euler(0, 90, 0));
  // The pitch is applied within the yawed frame, so the angles simply read 30 and 90. A turn about
  // the world's x axis would give another orientation.
  t.Rotate({30, 0, 0});
  EXPECT_TRUE(Near(t.eulerAngles(), {30, 90, 0}));
  t.SetForward({0, 0, -1});
  EXPECT_TRUE(Near(t.forward(), {0, 0, -1}));
}

// A cached world pose must follow every change above it. Each case reads the whole tree first, so
// that every pose is cached, changes it, and compares what the child and the grandchild read
// with a fresh copy of their chain, whose poses are composed from scratch.
struct ChangeCase {
  // Becomes part of the test's name, so it has to be unique among the cases and hold only letters,
  // digits or underscores.
  std::string name;
  std::function<void(Transform& parent, Transform& child, Transform& other)> change;
};

// Googletest finds this by argument-dependent lookup and prints the case by its name, so it must
// stay in the namespace of ChangeCase.
void PrintTo(const ChangeCase& change, std::ostream* out) { *out << change.name; }

class WorldPoseCacheTest : public testing::EngineTest, public ::testing::WithParamInterface<ChangeCase> {
 protected:
  // A new object under parent (nullptr: at the root) with that local pose.
  static Transform& Posed(const char* name, Transform* parent, const Vector3& position, const Quaternion& rotation,
                          const Vector3& scale) {
    Transform& t = GameObject::Create(name, parent).transform();
    t.SetLocalPosition(position);
    t.SetLocalRotation(rotation);
    t.SetLocalScale(scale);
    return t;
  }

  // A new chain of objects with the same local poses from the root down to t; returns t's copy.
  static Transform& FreshCopy(const Transform& t) {
    // Recurses to the root first, so every copied parent exists before its child is created. The
    // copies stay in the scene beside the originals.
    Transform* parent = t.parent() != nullptr ? &FreshCopy(*t.parent()) : nullptr;
    return Posed("copy", parent, t.localPosition(), t.localRotation(), t.localScale());
  }

  static ::testing::AssertionResult ReadsAsFresh(const Transform& t) {
    // The copy takes its local poses from t itself. A difference therefore means that t's world
    // values disagree with its own chain, not that the local poses are the wrong ones.
    const Transform& fresh = FreshCopy(t);
    if (t.position() != fresh.position()) return ::testing::AssertionFailure() << "position is stale";
    if (t.rotation() != fresh.rotation()) return ::testing::AssertionFailure() << "rotation is stale";
    if (t.lossyScale() != fresh.lossyScale()) return ::testing::AssertionFailure() << "lossyScale is stale";
    if (t.localToWorldMatrix() != fresh.localToWorldMatrix()) return ::testing::AssertionFailure() << "matrix is stale";
    return ::testing::AssertionSuccess();
  }
};

TEST_P(WorldPoseCacheTest, AChangeAboveReachesTheCachedChildAndGrandchild) {
  // Turned and unevenly scaled, so that reparenting under it affects position, rotation and scale
  // together.
  Transform& other = Posed("other", nullptr, {-4, 2, 0}, Euler(10, 0, 30), {3, 1, 2});
  Transform& parent = Posed("parent", nullptr, {1, 2, 3}, Euler(0, 45, 0), {2, 2, 2});
  Transform& child = Posed("child", &parent, {0, 1, 0}, Euler(20, 0, 0), {1, 1, 1});
  Transform& grandchild = Posed("grandchild", &child, {0, 0, 1}, Quaternion(1, 0, 0, 0), {0.5f, 0.5f, 0.5f});
  // Asserted rather than expected, since a mismatch before the change would make the results after
  // it meaningless.
  ASSERT_TRUE(ReadsAsFresh(child));
  ASSERT_TRUE(ReadsAsFresh(grandchild));

  GetParam().change(parent, child, other);

  EXPECT_TRUE(ReadsAsFresh(child)) << "child";
  EXPECT_TRUE(ReadsAsFresh(grandchild)) << "grandchild";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldPoseCacheTest,
    ::testing::Values(
        ChangeCase{"ParentMoved", [](Transform& parent, Transform&, Transform&) { parent.SetPosition({5, 0, -1}); }},
        ChangeCase{"ParentRotated",
                   [](Transform& parent, Transform&, Transform&) { parent.Rotate({0, 0, 90}, Space::Self); }},
        ChangeCase{"ParentScaled", [](Transform& parent, Transform&, Transform&) { parent.SetLocalScale({1, 3, 1}); }},
        ChangeCase{"ReparentedKeepingTheWorldPose",
                   [](Transform&, Transform& child, Transform& other) { child.SetParent(&other, true); }},
        ChangeCase{"ReparentedKeepingTheLocalPose",
                   [](Transform&, Transform& child, Transform& other) { child.SetParent(&other, false); }},
        ChangeCase{"MovedToTheRootKeepingTheLocalPose",
                   [](Transform&, Transform& child, Transform&) { child.SetParent(nullptr, false); }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
