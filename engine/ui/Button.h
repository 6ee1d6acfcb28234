#pragma once
// A widget that raises its click list when tapped.

#include "engine/events/EventList.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  EventList<> onClick;

  void OnPointerClick(const PointerEventData& eventData) override;
};

}  // namespace engine
