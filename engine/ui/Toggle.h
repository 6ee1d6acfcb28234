#pragma once
// An on/off switch: a tap flips it, and every change raises its value-changed list with the new
// value. Its mark graphic is shown while it is on.

#include "engine/core/Ref.h"
#include "engine/events/EventList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable, public IPointerClickHandler {
 public:
  EventList<bool> onValueChanged;
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value);

  void OnPointerClick(const PointerEventData& eventData) override;

 protected:
  void OnEnable() override { UpdateMark(); }

 private:
  void UpdateMark();

  bool isOn_ = true;
};

}  // namespace engine
