#pragma once
// A component that the event system tells when the finger dragging it moves.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IDragHandler {
 public:
  virtual void OnDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IDragHandler() = default;
};

}  // namespace engine
