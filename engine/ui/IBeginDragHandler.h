#pragma once
// A component that the event system tells when the finger that touched down on it starts to move.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IBeginDragHandler {
 public:
  virtual void OnBeginDrag(const PointerEventData& eventData) = 0;

 protected:
  ~IBeginDragHandler() = default;
};

}  // namespace engine
