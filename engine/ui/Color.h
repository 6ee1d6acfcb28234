#pragma once
// A colour as four floats from 0 to 1: red, green, blue and opacity.

namespace engine {

struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  bool operator==(const Color&) const = default;
  friend Color operator*(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a * factor};
  }
};

}  // namespace engine
