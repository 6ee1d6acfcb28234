#include <gtest/gtest.h>

#include "app/Utilities/CanvasCameraFollower.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyScript.h"
#include "engine/input/KeyScriptPlayer.h"
#include "engine/math/Rotation.h"
#include "engine/xr/XROrigin.h"
#include "scenes/BuildList.h"
#include "tests/companion/TestSupport.h"
#include "tests/support/EngineTest.h"

namespace companion {
namespace {

using testing::ExpectNear;

// The viewer scene with its touch-sensor trigger, driven by the arrow keys.
class ViewerTouchInputTest : public engine::testing::EngineTest {
 protected:
  ViewerTouchInputTest() {
    engine::SceneManager::SetBuildList(scenes::BuildList());
    engine::SceneManager::LoadScene(0);
    engine::SceneManager::ApplyPendingLoad();
  }
};

TEST_F(ViewerTouchInputTest, ALongPressSnapsTheGlassesPanelToTheCamera) {
  auto& panel = *engine::FindObjectOfType<app::CanvasCameraFollower>();
  panel.smoothSpeed = 0;  // the panel only moves when it is snapped
  engine::KeyScriptPlayer keys(engine::InputSystem::Current(), engine::KeyScript::Parse("down@0.1-1.3"));
  RunFrames(30);
  engine::XROrigin::FindCamera(false)->transform().SetRotation(engine::Euler(0, 90, 0));
  ExpectNear(panel.transform().position(), {0, 0, 0});
  RunFrames(60);  // the long press begins at about 1.1 s
  ExpectNear(panel.transform().position(), {1, 0, 0});
  ExpectNear(panel.transform().forward(), {1, 0, 0});
}

}  // namespace
}  // namespace companion
