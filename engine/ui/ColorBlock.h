#pragma once
// The colours a selectable widget takes in each of its states, and how it changes between them.

#include "engine/ui/Color.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
  Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
  Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
  // Scales the state's colour, so that tints can go brighter than white.
  float colorMultiplier = 1;
  // Seconds a renderer takes to fade from one state's colour to the next.
  float fadeDuration = 0.1f;

  bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
