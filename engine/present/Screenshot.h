#pragma once
// A frame read back from a view: RGBA pixels, 8 bits a channel, rows from the top.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Screenshot {
 public:
  // Reads the framebuffer now bound, of that size in pixels.
  static Screenshot Read(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  // The pixel at column x, row y from the top.
  std::array<std::uint8_t, 4> At(int x, int y) const;

  // Writes the frame as PNG; an error text when the file cannot be written.
  std::optional<std::string> WritePng(const std::string& path) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace engine
