#pragma once
// Compares vectors within a tolerance and prints both sides when they differ.

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/math/Vector.h"

namespace engine::testing {

inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  if (glm::all(glm::epsilonEqual(actual, expected, tolerance))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") != ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace engine::testing
