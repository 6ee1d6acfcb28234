/*
 * Checks how the XR rig's camera is looked up and how the loader manager starts and stops its
 * loader. The manager is reached through a shared instance, so the loader test expects it
 * uninitialized at the start and leaves it shut down at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/xr/XRGeneralSettings.h"
#include "engine/xr/XROrigin.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

class XRTest : public testing::EngineTest {};

TEST_F(XRTest, TheOriginCameraIsFoundOnInactiveRigsOnlyWhenAsked) {
  EXPECT_FALSE(XROrigin::FindCamera(true));
  auto& rig = GameObject::Create("XR Origin");
  auto& origin = rig.AddComponent<XROrigin>();
  EXPECT_FALSE(XROrigin::FindCamera(true));  // a rig without its camera
  Camera& camera = GameObject::Create("Main Camera", &rig.transform()).AddComponent<Camera>();
  origin.camera = camera;
  // Deactivating the rig hides its camera from the lookup unless inactive objects are asked for
  // with true.
  rig.SetActive(false);
  EXPECT_EQ(XROrigin::FindCamera(true).TryGet(), &camera);
  EXPECT_FALSE(XROrigin::FindCamera(false));
  rig.SetActive(true);
  EXPECT_EQ(XROrigin::FindCamera(false).TryGet(), &camera);
}

TEST_F(XRTest, TheLoaderManagerStartsTheGlassesRuntimeOnceAndShutsItDown) {
  XRManagerSettings& manager = XRGeneralSettings::Instance().Manager();
  EXPECT_FALSE(manager.isInitializationComplete());
  manager.InitializeLoaderSync();
  XRLoader* loader = manager.activeLoader();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->isInitialized());
  // A second start must keep the running loader, so the pointer stays the same.
  manager.InitializeLoaderSync();
  EXPECT_EQ(manager.activeLoader(), loader);
  manager.DeinitializeLoader();
  EXPECT_EQ(manager.activeLoader(), nullptr);
  // The loader is read after the manager has let go of it, so shutting down must not destroy the
  // object.
  EXPECT_FALSE(loader->isInitialized());
  manager.DeinitializeLoader();  // nothing left to shut down
}

}  // namespace
}  // namespace engine
