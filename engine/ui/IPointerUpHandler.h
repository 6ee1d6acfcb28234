#pragma once
// A component that the event system tells when the finger that touched down on it is lifted, wherever it is.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerUpHandler {
 public:
  virtual void OnPointerUp(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerUpHandler() = default;
};

}  // namespace engine
