#pragma once
// A component that the event system tells when the finger dragging it is lifted.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IEndDragHandler {
 public:
  virtual void OnEndDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IEndDragHandler() = default;
};

}  // namespace engine
