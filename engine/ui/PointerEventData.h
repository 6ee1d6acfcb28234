#pragma once
// One finger's touch as the event system hands it to a widget, in screen pixels (origin at the
// lower-left corner, y up).

#include "engine/math/Vector.h"

namespace engine {

struct PointerEventData {
  int pointerId = 0;
  Vector2 position{0, 0};
  // Where the finger touched down.
  Vector2 pressPosition{0, 0};
  // The movement since the previous notification of this finger.
  Vector2 delta{0, 0};
  // A mouse wheel's turn in notches; positive y is away from the user, which shows earlier content.
  Vector2 scrollDelta{0, 0};
};

}  // namespace engine
