#pragma once
// Stacks the active children of a list container from its top edge downwards, each at its own
// height and stretched to the container's inner width; with a ContentSizeFitter on the container
// it first makes the container as tall as the stack. The layout is made once a frame, after the
// frame's destructions and before drawing, so a rebuilt list is never drawn half-placed.

#include "engine/core/Behaviour.h"

namespace engine {

class VerticalLayoutGroup final : public Behaviour {
 public:
  float spacing = 0;
  float paddingLeft = 0;
  float paddingRight = 0;
  float paddingTop = 0;
  float paddingBottom = 0;

  // The height the children take with padding and spacing.
  float PreferredHeight() const;
  // Places the children now; the layout system calls it every frame.
  void LayOutChildren();

 protected:
  void Awake() override;
};

}  // namespace engine
