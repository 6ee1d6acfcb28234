#pragma once
// The base of widgets a finger presses: whether it takes presses, its colour set, and the state
// those colours follow (disabled, pressed, selected after a press, or normal). A touch screen has no
// hover, so the highlighted colour is kept for pointers that have one.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  ColorBlock colors;
  // The graphic the state's colour tints.
  Ref<Graphic> targetGraphic;

  bool isPressed() const { return isPressed_; }
  bool isSelected() const { return isSelected_; }
  // The tint for the current state, times the colour multiplier.
  Color tintColor() const;

  // A derived widget extends these and calls them first.
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;

 protected:
  // A press does not outlive the widget being switched off.
  void OnDisable() override;

 private:
  friend class EventSystem;

  bool isPressed_ = false;
  bool isSelected_ = false;
};

}  // namespace engine
