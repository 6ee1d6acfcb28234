#pragma once
// A component that the event system tells when a mouse wheel turns over it.

#include "engine/ui/PointerEventData.h"

namespace engine {

class IScrollHandler {
 public:
  virtual void OnScroll(const PointerEventData& eventData) = 0;

 protected:
  ~IScrollHandler() = default;
};

}  // namespace engine
