#pragma once
// How a screen of canvas units fits a window of pixels: scaled by one factor with its aspect kept
// and centred, bars on the two sides left over. Canvas points have their origin at the lower-left
// corner, y up; window pixels at the upper-left corner, y down.

#include "engine/math/Vector.h"

namespace engine {

class Letterbox {
 public:
  Letterbox(Vector2 canvasSize, Vector2 windowSize);

  float scale() const { return scale_; }
  // Where the canvas's upper-left corner lies in the window, in pixels.
  Vector2 origin() const { return origin_; }
  Vector2 canvasSize() const { return canvasSize_; }

  Vector2 ToWindow(const Vector2& canvasPoint) const;
  Vector2 ToCanvas(const Vector2& windowPixel) const;

 private:
  Vector2 canvasSize_;
  float scale_;
  Vector2 origin_;
};

}  // namespace engine
