// World bounds of renderers and the choice of the main camera.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/render/TestGeometry.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using testing::BoxMesh;
using testing::Near;
using RendererTest = testing::EngineTest;

TEST_F(RendererTest, WorldBoundsHoldTheTransformedLocalBox) {
  GameObject& parent = GameObject::Create("parent");
  parent.transform().SetPosition({1, 2, 3});
  parent.transform().SetLocalScale({2, 2, 2});
  GameObject& object = GameObject::Create("object", &parent.transform());
  object.transform().SetLocalRotation(Euler(0, 45, 0));
  auto& renderer = object.AddComponent<MeshRenderer>();
  renderer.mesh = BoxMesh({1, 1, 1}, {0, 0.5f, 0});

  // The local centre (0, 0.5, 0) doubles with the parent's scale to (0, 1, 0) and lands at (1, 3,
  // 3). The unit box turned by 45 degrees needs sqrt(2) along x and z to hold its corners, doubled
  // to about 2.83; its height, untouched by a turn about y, is 2.
  const Bounds bounds = renderer.bounds();
  EXPECT_TRUE(Near(bounds.center, {1, 3, 3}));
  EXPECT_TRUE(Near(bounds.size(), {2 * std::sqrt(2.0f), 2, 2 * std::sqrt(2.0f)}));
}

TEST_F(RendererTest, WithoutAMeshTheBoxIsAPointAtTheOrigin) {
  GameObject& object = GameObject::Create("object");
  object.transform().SetPosition({4, 5, 6});
  // The origin meant is the object's own, so the point sits at (4, 5, 6) and not at the world's
  // zero.
  const Bounds bounds = object.AddComponent<MeshRenderer>().bounds();
  EXPECT_TRUE(Near(bounds.center, {4, 5, 6}));
  EXPECT_TRUE(Near(bounds.size(), {0, 0, 0}));
}

TEST_F(RendererTest, MainCameraIsTheFirstEnabledOneOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  GameObject& hidden = GameObject::Create("hidden");
  hidden.AddComponent<Camera>();
  hidden.SetActive(false);
  auto& disabled = GameObject::Create("disabled").AddComponent<Camera>();
  disabled.SetEnabled(false);
  auto& shown = GameObject::Create("shown").AddComponent<Camera>();
  // Both cameras created earlier must be passed over, one for its inactive object and one for
  // being disabled itself.
  EXPECT_EQ(Camera::main(), &shown);
}

}  // namespace
}  // namespace engine
