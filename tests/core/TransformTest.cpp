#include <gtest/gtest.h>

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
  kept.SetParent(&parent, true);
  EXPECT_TRUE(Near(kept.position(), {1, 1, 1}));
  EXPECT_TRUE(Near(kept.lossyScale(), {1, 1, 1}));

  Transform& local = GameObject::Create("local").transform();
  local.SetPosition({1, 1, 1});
  local.SetParent(&parent, false);
  EXPECT_TRUE(Near(local.localPosition(), {1, 1, 1}));
  EXPECT_TRUE(Near(local.position(), {2, 7, 2}));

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
  moved.SetParent(&moved);
  EXPECT_EQ(moved.parent(), &parent) << "a transform cannot be its own parent";
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxes) {
  Transform& t = GameObject::Create("t").transform();
  t.SetRotation(Euler(0, 90, 0));
  t.Rotate({30, 0, 0});
  EXPECT_TRUE(Near(t.eulerAngles(), {30, 90, 0}));
  t.SetForward({0, 0, -1});
  EXPECT_TRUE(Near(t.forward(), {0, 0, -1}));
}

}  // namespace
}  // namespace engine
