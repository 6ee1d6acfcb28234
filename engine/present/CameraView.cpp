/*
 * Turns a camera's transform and lens into one view-projection matrix, built in the constructor.
 * ToWindow sends a world point forward through it, and RayThrough sends a pixel back through its
 * inverse. Both use the same rectangle and flipped y, so a change to one mapping must be matched
 * in the other.
 */
#include "engine/present/CameraView.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

CameraView::CameraView(const Camera& camera, Vector2 viewportOrigin, Vector2 viewportSize)
    : eye_(camera.transform().position()),
      rotation_(camera.transform().rotation()),
      origin_(viewportOrigin),
      size_(glm::max(viewportSize, Vector2(1, 1))) {
  const Matrix4x4 view = glm::inverse(glm::translate(Matrix4x4(1), eye_) * glm::mat4_cast(rotation_));
  // The engine's camera space is left-handed with z forward, as GL's clip space is: no mirroring.
  const float nearPlane = std::max(camera.nearClipPlane, 1e-4f);
  // Keeps the depth range from collapsing: near 0.3 with far 0.1 gives far 0.6.
  const float farPlane = std::max(camera.farClipPlane, nearPlane * 2);
  const Matrix4x4 projection = glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 1.0f, 179.0f)),
                                                     size_.x / size_.y, nearPlane, farPlane);
  viewProjection_ = projection * view;
}

CameraView::Ray CameraView::RayThrough(Vector2 windowPixel) const {
  // Window y grows downwards, clip y upwards: in a 200 by 100 rectangle at (0, 0), pixel (50, 25)
  // becomes (-0.5, 0.5).
  const Vector2 ndc = {(windowPixel.x - origin_.x) / size_.x * 2 - 1, 1 - (windowPixel.y - origin_.y) / size_.y * 2};
  const Matrix4x4 inverse = glm::inverse(viewProjection_);
  const Vector4 nearPoint = inverse * Vector4(ndc, -1, 1);
  const Vector4 farPoint = inverse * Vector4(ndc, 1, 1);
  const Vector3 from = Vector3(nearPoint) / nearPoint.w;
  const Vector3 to = Vector3(farPoint) / farPoint.w;
  return {eye_, glm::normalize(to - from)};
}

std::optional<Vector2> CameraView::ToWindow(const Vector3& world) const {
  const Vector4 clip = viewProjection_ * Vector4(world, 1);
  // w is the depth in front of the eye; dividing by a negative one would mirror the point.
  if (clip.w <= 0) return std::nullopt;
  const Vector2 ndc = Vector2(clip) / clip.w;
  return Vector2{origin_.x + (ndc.x + 1) * 0.5f * size_.x, origin_.y + (1 - ndc.y) * 0.5f * size_.y};
}

}  // namespace engine
