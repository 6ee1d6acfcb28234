#pragma once
// One frame's view of a camera into a rectangle of a window: its matrices, and the way between
// window pixels and world space that drawing and pointing share.

#include <optional>

#include "engine/math/Vector.h"

namespace engine {

class Camera;

class CameraView {
 public:
  struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
  };

  // viewportOrigin is the rectangle's upper-left corner in window pixels.
  CameraView(const Camera& camera, Vector2 viewportOrigin, Vector2 viewportSize);

  const Matrix4x4& viewProjection() const { return viewProjection_; }
  const Vector3& eye() const { return eye_; }
  const Quaternion& rotation() const { return rotation_; }
  Vector2 viewportOrigin() const { return origin_; }
  Vector2 viewportSize() const { return size_; }

  // The ray from the eye through a window pixel.
  Ray RayThrough(Vector2 windowPixel) const;
  // The window pixel where a world point is seen; none behind the eye.
  std::optional<Vector2> ToWindow(const Vector3& world) const;

 private:
  Matrix4x4 viewProjection_;
  Vector3 eye_;
  Quaternion rotation_;
  Vector2 origin_;
  Vector2 size_;
};

}  // namespace engine
