#pragma once
// The root of a UI tree: how it is drawn and, among canvases over the screen, which lies on top.

#include "engine/core/Behaviour.h"
#include "engine/ui/RenderMode.h"

namespace engine {

class Canvas final : public Behaviour {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // A higher order draws over a lower one; equal orders draw in scene order.
  int sortingOrder = 0;
};

}  // namespace engine
