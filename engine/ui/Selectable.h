#pragma once
// The base of widgets a finger presses: whether it takes presses, its colour set, and the state
// those colours follow (disabled, pressed, selected after a press, highlighted while a mouse
// hovers over it, or normal). The target graphic shows the state's colour, faded in over the
// colour block's fade duration from the colour it showed when the state changed.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace engine {

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;
  ColorBlock colors;
  // The graphic the state's colour tints.
  Ref<Graphic> targetGraphic;

  bool isPressed() const { return isPressed_; }
  bool isSelected() const { return isSelected_; }
  bool isHighlighted() const { return isPointerInside_; }
  // The tint for the current state, times the colour multiplier.
  Color tintColor() const;
  // The tint the target graphic shows now, on the unscaled clock: a state change seen by this
  // call starts a fade from the colour shown at that moment.
  Color fadedTintColor() const;

  // A derived widget extends these and calls them first.
  void OnPointerDown(const PointerEventData& eventData) override;
  void OnPointerUp(const PointerEventData& eventData) override;
  void OnPointerEnter(const PointerEventData& eventData) override;
  void OnPointerExit(const PointerEventData& eventData) override;

 protected:
  // A press does not outlive the widget being switched off.
  void OnDisable() override;

 private:
  friend class EventSystem;

  Color FadeAt(float time) const;

  bool isPressed_ = false;
  bool isSelected_ = false;
  bool isPointerInside_ = false;
  // The fade the target graphic is in; drawing reads it, so it changes in const calls.
  mutable bool fadeStarted_ = false;
  mutable Color fadeFrom_;
  mutable Color fadeTo_;
  mutable float fadeStart_ = 0;
};

}  // namespace engine
