#include "scenes/ViewerTouchInput.h"

#include "app/Utilities/CanvasCameraFollower.h"
#include "companion/touch/GlassesTouchSensorEventTrigger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace scenes {
namespace {

// The canvas the object lies on: the nearest one from the object up its parents.
engine::GameObject& CanvasOf(engine::GameObject& object) {
  for (engine::Transform* up = &object.transform(); up != nullptr; up = up->parent()) {
    if (up->gameObject().GetComponent<engine::Canvas>() != nullptr) return up->gameObject();
  }
  return object;
}

}  // namespace

void BuildViewerTouchInput(const engine::Ref<app::CustomController>& controller,
                           const engine::Ref<app::ModelManager>& modelManager) {
  const engine::Ref<app::CanvasCameraFollower> panel =
      CanvasOf(*controller->_glassloadingDialog).AddComponent<app::CanvasCameraFollower>();

  auto& trigger = engine::GameObject::Create(touchSensorName).AddComponent<companion::GlassesTouchSensorEventTrigger>();
  // Each gesture is written to the log, so that a run driven by --keys shows what it did.
  trigger.debugLog = true;
  trigger.singleTapEvents.AddListener(modelManager, [](app::ModelManager& m) { m.OnNextAnimation(); });
  trigger.doubleTapEvents.AddListener(modelManager, [](app::ModelManager& m) { m.OnResetPosition(); });
  trigger.tripleTapEvents.AddListener(controller, [](app::CustomController& c) { c.RefreshFileList(); });
  trigger.LongPressInitial.AddListener(panel, [](app::CanvasCameraFollower& f) { f.SnapToCamera(); });
  trigger.nextEvents.AddListener(modelManager, [](app::ModelManager& m) { m.OnAnimationPlaySettings(true); });
  trigger.previousEvents.AddListener(modelManager, [](app::ModelManager& m) { m.OnAnimationPlaySettings(false); });
}

}  // namespace scenes
