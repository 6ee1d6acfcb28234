#pragma once
// Rotations in the engine's conventions: Euler angles in degrees applied z, then x, then y.

#include "engine/math/Vector.h"

namespace engine {

// The rotation Ry * Rx * Rz for angles in degrees.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);

// Euler angles of a rotation, each in [0, 360).
Vector3 EulerAngles(const Quaternion& rotation);

// Maps +z to forward and +y as near to up as it can; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3(0, 1, 0));

// Normalised linear interpolation of two rotations along the shorter arc; t is clamped to [0, 1].
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

// The rotation's forward direction, q * (0, 0, 1).
Vector3 Forward(const Quaternion& rotation);

// The identity rotation.
inline Quaternion IdentityRotation() { return Quaternion(1, 0, 0, 0); }

}  // namespace engine
