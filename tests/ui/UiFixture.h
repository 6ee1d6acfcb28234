#pragma once
// A phone screen of 1080 x 1920 pixels: an overlay canvas over it and an event system.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

class UiFixture : public EngineTest {
 protected:
  UiFixture() {
    screen.transform().SetPosition({540, 960, 0});
    screen.size = {1080, 1920};
    screen.gameObject().AddComponent<Canvas>();
  }

  // A rectangle with an image, centred at a point of the screen.
  static RectTransform& AddPanel(const std::string& name, Transform& parent, Vector2 center, Vector2 size) {
    RectTransform& rect = RectTransform::Create(name, &parent);
    rect.transform().SetPosition({center.x, center.y, 0});
    rect.size = size;
    rect.gameObject().AddComponent<Image>();
    return rect;
  }
  static Button& AddButton(const std::string& name, Transform& parent, Vector2 center, Vector2 size = {200, 100}) {
    RectTransform& rect = AddPanel(name, parent, center, size);
    auto& button = rect.gameObject().AddComponent<Button>();
    button.targetGraphic = rect.gameObject().GetComponent<Image>();
    return button;
  }
  void Tap(Vector2 at, int pointerId = 0) {
    events.PointerDown(pointerId, at);
    events.PointerUp(pointerId, at);
  }

  RectTransform& screen = RectTransform::Create("Canvas");
  EventSystem& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
};

}  // namespace engine::testing
