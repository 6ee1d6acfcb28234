#include "scenes/ModelStage.h"

#include <string>

#include "app/Dialog/LoadingDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Prefab.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/xr/XROrigin.h"

namespace scenes {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector2;

// A UI element at offset from its parent's pivot.
engine::RectTransform& Element(const std::string& name, engine::Transform& parent, Vector2 offset, Vector2 size) {
  engine::RectTransform& element = engine::RectTransform::Create(name, &parent);
  element.SetAnchoredPosition(offset);
  element.size = size;
  return element;
}

engine::Text& Caption(engine::Transform& parent, Vector2 size, const std::string& text) {
  auto& caption = Element("Label", parent, {0, 0}, size).gameObject().AddComponent<engine::Text>();
  caption.text = text;
  caption.color = {0.1f, 0.1f, 0.1f, 1};
  caption.fontSize = 40;
  caption.alignment = engine::TextAnchor::MiddleCenter;
  return caption;
}

// A selectable with a white face and a caption; T is Button or Toggle.
template <class T>
T& Control(const std::string& name, engine::Transform& parent, Vector2 offset, Vector2 size, const std::string& text) {
  GameObject& object = Element(name, parent, offset, size).gameObject();
  auto& face = object.AddComponent<engine::Image>();
  auto& control = object.AddComponent<T>();
  control.targetGraphic = face;
  Caption(object.transform(), size, text);
  return control;
}

// The handles of the bounds visuals, at the corners of the unit box the bounds control fits to
// a model's bounds; the presenter draws the box between them.
engine::Prefab& MakeBoundingBoxVisual() {
  return engine::Prefab::Create("BoundingBoxVisual", [](GameObject& root) {
    for (int corner = 0; corner < 8; ++corner) {
      GameObject::Create("Handle" + std::to_string(corner), &root.transform())
          .transform()
          .SetLocalPosition({corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f});
    }
  });
}

// Made once a player loop, so that loading the scene again makes none.
struct StageTemplates {
  explicit StageTemplates(engine::PlayerLoop&) {}

  engine::Prefab& boundingBoxVisual = MakeBoundingBoxVisual();
};

// Gives a loading dialog object its panel, percentage, slider and cancel button.
void FillLoadingDialog(GameObject& dialogObject, const Ref<app::ModelManager>& manager) {
  dialogObject.AddComponent<engine::Image>().color = {0.95f, 0.95f, 0.95f, 1};
  auto& dialog = dialogObject.AddComponent<app::LoadingDialog>();
  dialog._modelManager = manager;
  engine::Text& progress = Element("ProgressText", dialogObject.transform(), {0, 90}, {840, 100})
                               .gameObject()
                               .AddComponent<engine::Text>();
  progress.text = "0 %";
  progress.color = {0.1f, 0.1f, 0.1f, 1};
  progress.fontSize = 56;
  progress.alignment = engine::TextAnchor::MiddleCenter;
  dialog._progressText = progress;
  GameObject& sliderObject = Element("ProgressSlider", dialogObject.transform(), {0, -10}, {840, 40}).gameObject();
  sliderObject.AddComponent<engine::Image>().color = {0.75f, 0.75f, 0.78f, 1};
  auto& slider = sliderObject.AddComponent<engine::Slider>();
  slider.fillRect = Element("Fill", sliderObject.transform(), {0, 0}, {0, 40});
  slider.fillRect->gameObject().AddComponent<engine::Image>().color = {0, 0.654902f, 0.88235295f, 1};
  slider.interactable = false;  // it shows the load; it does not steer it
  slider.SetRange(0, 1);
  dialog._progressSlider = slider;
  Control<engine::Button>("CancelButton", dialogObject.transform(), {0, -130}, {340, 110}, "キャンセル")
      .onClick.AddListener(Ref<app::LoadingDialog>(dialog), [](app::LoadingDialog& d) { d.OnCancelButtonClicked(); });
}

}  // namespace

app::ModelManager& BuildModelStage(app::CustomController& controller) {
  GameObject& rig = GameObject::Create("XR Origin");
  const Ref<engine::Camera> camera = GameObject::Create("Main Camera", &rig.transform()).AddComponent<engine::Camera>();
  rig.AddComponent<engine::XROrigin>().camera = camera;

  auto& manager = GameObject::Create("ModelManager").AddComponent<app::ModelManager>();
  manager._mainCamera = camera;
  manager._customController = controller;
  manager._modelRoot = GameObject::Create("ModelRoot");
  manager._boundingBoxVisual = engine::PlayerLoop::Current().Service<StageTemplates>().boundingBoxVisual;
  const Ref<app::ModelManager> target = manager;
  FillLoadingDialog(*controller._controllerloadingDialog, target);
  FillLoadingDialog(*controller._glassloadingDialog, target);

  // The phone's model controls, in a row above the list buttons.
  engine::Transform& screen = controller.transform();
  Control<engine::Button>(resetPositionButtonName, screen, {-350, -700}, {320, 100}, "Reset")
      .onClick.AddListener(target, [](app::ModelManager& m) { m.OnResetPosition(); });
  Control<engine::Toggle>(animationToggleName, screen, {0, -700}, {320, 100}, "Animation")
      .onValueChanged.AddListener(target, [](app::ModelManager& m, bool isOn) { m.OnAnimationPlaySettings(isOn); });
  Control<engine::Button>(nextAnimationButtonName, screen, {350, -700}, {320, 100}, "Next")
      .onClick.AddListener(target, [](app::ModelManager& m) { m.OnNextAnimation(); });
  return manager;
}

}  // namespace scenes
