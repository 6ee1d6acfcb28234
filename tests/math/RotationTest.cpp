/*
 * Checks the rotation helpers and Bounds against values worked out by hand, with angles in
 * degrees, z as forward and y as up. Rotations are mostly compared by where they turn a vector,
 * because different angles can describe the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Bounds.h"
#include "engine/math/Rotation.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

// Trigonometry in single precision: a looser tolerance than the default.
::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected) {
  return testing::Near(actual, expected, 1e-3f);
}

TEST(RotationTest, ExamplesAUserWouldCheck) {
  // A positive turn about x looks down: (0, -sin 30, cos 30) = (0, -0.5, 0.866).
  EXPECT_TRUE(Near(Forward(Euler(30, 0, 0)), {0, -0.5f, 0.866f})) << "a camera pitched 30 degrees down";
  EXPECT_TRUE(Near(Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0}));
  // Angles come back from 0 up to 360, so -30 returns as 330.
  EXPECT_TRUE(Near(EulerAngles(Euler(-30, 0, 0)), {330, 0, 0}));
}

struct EulerCase {
  const char* name;
  Vector3 angles;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const EulerCase& c, std::ostream* out) { *out << c.name; }

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, AnglesComeBackInZeroTo360) {
  const Vector3 angles = GetParam().angles;
  const Vector3 back = EulerAngles(Euler(angles));
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(back[i], 0.0f);
    EXPECT_LT(back[i], 360.0f);
  }
  // Angles may come back changed, and at a pitch of 90 degrees turns about y and z share an axis.
  // Forward and up together fix the rotation, so they are compared instead.
  EXPECT_TRUE(Near(Forward(Euler(back)), Forward(Euler(angles))));
  EXPECT_TRUE(Near(Euler(back) * Vector3(0, 1, 0), Euler(angles) * Vector3(0, 1, 0)));
}

// The case name becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{"Identity", {0, 0, 0}}, EulerCase{"Mixed", {10, 20, 30}},
                                           EulerCase{"Negative", {-45, -100, -170}},
                                           EulerCase{"StraightDown", {90, 40, 0}},
                                           EulerCase{"StraightUp", {-90, 0, 0}}),
                         [](const auto& info) { return info.param.name; });

TEST(RotationTest, LookRotationMapsZToForwardAndKeepsUp) {
  // The direction need not have length 1: (1, 0, 1) scales to 0.7071 on both axes.
  const Quaternion q = LookRotation({1, 0, 1});
  EXPECT_TRUE(Near(Forward(q), {0.7071f, 0, 0.7071f}));
  EXPECT_TRUE(Near(q * Vector3(0, 1, 0), {0, 1, 0}));
  EXPECT_TRUE(Near(Forward(LookRotation({0, 1, 0})), {0, 1, 0})) << "forward parallel to up";
  // A zero direction falls back to plain forward.
  EXPECT_TRUE(Near(Forward(LookRotation({0, 0, 0})), {0, 0, 1}));
}

TEST(RotationTest, LerpIsNormalisedAndTakesTheShortArc) {
  const Quaternion half = Lerp(Euler(0, 0, 0), Euler(0, 90, 0), 0.5f);
  EXPECT_NEAR(glm::length(half), 1.0f, 1e-6f);
  EXPECT_TRUE(Near(EulerAngles(half), {0, 45, 0}));
  // A negated quaternion is the same rotation, so halfway is still 45 degrees; blending without
  // matching the signs would go the long way round.
  EXPECT_TRUE(Near(EulerAngles(Lerp(Euler(0, 0, 0), -Euler(0, 90, 0), 0.5f)), {0, 45, 0}));
}

TEST(BoundsTest, EncapsulateGrowsCentreAndExtents) {
  Bounds bounds({0, 0, 0}, {2, 2, 2});
  // The box spans -1 to 1; reaching x = 3 makes it -1 to 3, so centre 1 and size 4.
  bounds.Encapsulate(Vector3(3, 0, 0));
  EXPECT_TRUE(Near(bounds.center, {1, 0, 0}));
  EXPECT_TRUE(Near(bounds.size(), {4, 2, 2}));
  // This box spans -5.5 to -4.5 in y, so the minimum drops while the maximum stays at 1.
  bounds.Encapsulate(Bounds({0, -5, 0}, {1, 1, 1}));
  EXPECT_TRUE(Near(bounds.min(), {-1, -5.5f, -1}));
  EXPECT_TRUE(Near(bounds.max(), {3, 1, 1}));
}

}  // namespace
}  // namespace engine
