#pragma once
// A UI element that is drawn, and that a touch can land on. It needs a RectTransform on its object.

#include "engine/core/Behaviour.h"
#include "engine/ui/Color.h"

namespace engine {

class RectTransform;

class Graphic : public Behaviour {
 public:
  Color color{1, 1, 1, 1};
  // Whether touches land on it; off for decoration that must not swallow them.
  bool raycastTarget = true;

  // The RectTransform on the same object, or nullptr.
  RectTransform* rectTransform() const;
};

}  // namespace engine
