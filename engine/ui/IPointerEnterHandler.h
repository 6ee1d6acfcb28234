#pragma once
// A component that the event system tells when a pointer comes over it (a mouse hovering, a finger touching down).

#include "engine/ui/PointerEventData.h"

namespace engine {

class IPointerEnterHandler {
 public:
  virtual void OnPointerEnter(const PointerEventData& eventData) = 0;

 protected:
  ~IPointerEnterHandler() = default;
};

}  // namespace engine
