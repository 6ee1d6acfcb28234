#pragma once
// A component that the event system tells when the pointer over it moves off it or leaves the screen.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerExitHandler {
 public:
  virtual void OnPointerExit(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerExitHandler() = default;
};

}  // namespace engine
