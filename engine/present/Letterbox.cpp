/*
 * Fits the canvas by the smaller axis ratio and maps points both ways, flipping y.
 */
#include "engine/present/Letterbox.h"

#include <algorithm>

namespace engine {

// A 1080x1920 canvas in a 960x960 window gets scale min(0.89, 0.5) = 0.5 and origin (210, 0).
Letterbox::Letterbox(Vector2 canvasSize, Vector2 windowSize)
    : canvasSize_(canvasSize),
      scale_(canvasSize.x > 0 && canvasSize.y > 0
                 ? std::max(0.0f, std::min(windowSize.x / canvasSize.x, windowSize.y / canvasSize.y))
                 : 0),
      origin_((windowSize - canvasSize * scale_) * 0.5f) {}

Vector2 Letterbox::ToWindow(const Vector2& canvasPoint) const {
  return {origin_.x + canvasPoint.x * scale_, origin_.y + (canvasSize_.y - canvasPoint.y) * scale_};
}

Vector2 Letterbox::ToCanvas(const Vector2& windowPixel) const {
  // An empty canvas or window gives scale 0, which cannot be divided by.
  if (scale_ == 0) return {0, 0};
  return {(windowPixel.x - origin_.x) / scale_, canvasSize_.y - (windowPixel.y - origin_.y) / scale_};
}

}  // namespace engine
