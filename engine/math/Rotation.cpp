/*
 * Builds quaternions from angles, directions and blends, and reads angles back out. EulerAngles
 * undoes the y * x * z product made by Euler from single matrix entries, so the two must keep the
 * same order. The angles it returns can differ from those put in, yet stand for the same rotation.
 */
#include "engine/math/Rotation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

float WrapDegrees(float degrees) {
  // fmod keeps the sign of its input: -450 gives -90, which the next line turns into 270.
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // fmod of a tiny negative value can round up to exactly 360.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

Quaternion AxisAngle(float degrees, const Vector3& axis) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

}  // namespace

Quaternion Euler(float x, float y, float z) {
  return AxisAngle(y, {0, 1, 0}) * AxisAngle(x, {1, 0, 0}) * AxisAngle(z, {0, 0, 1});
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& rotation) {
  // glm matrices are column-major: m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // This entry is -sin x in Ry * Rx * Rz. Without the clamp, rounding just past 1 would make asin
  // return NaN.
  const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y = 0;
  float z = 0;
  if (std::abs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: the z turn folds into y.
    y = std::atan2(-m[0][2], m[0][0]);
  }
  return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  if (glm::length(forward) < 1e-6f) return IdentityRotation();
  const Vector3 z = glm::normalize(forward);
  Vector3 x = glm::cross(up, z);
  if (glm::length(x) < 1e-6f) {
    // Forward parallel to up: any right axis perpendicular to forward will do.
    x = glm::cross(std::abs(z.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0), z);
  }
  x = glm::normalize(x);
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // q and -q are the same rotation; a negative dot product means that -to lies nearer.
  const Quaternion target = glm::dot(from, to) < 0 ? -to : to;
  return glm::normalize(Quaternion(from.w + (target.w - from.w) * t, from.x + (target.x - from.x) * t,
                                   from.y + (target.y - from.y) * t, from.z + (target.z - from.z) * t));
}

Vector3 Forward(const Quaternion& rotation) { return rotation * Vector3(0, 0, 1); }

}  // namespace engine
