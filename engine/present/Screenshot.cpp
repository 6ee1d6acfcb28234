/*
 * Copies the bound framebuffer into memory as tightly packed RGBA rows, flips them once to run
 * from the top, and serves that order to pixel lookups and PNG export.
 */
#include "engine/present/Screenshot.h"

#include <GL/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

Screenshot Screenshot::Read(int width, int height) {
  Screenshot shot;
  shot.width_ = std::max(0, width);
  shot.height_ = std::max(0, height);
  const std::size_t row = static_cast<std::size_t>(shot.width_) * 4;
  shot.pixels_.resize(row * static_cast<std::size_t>(shot.height_));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, shot.width_, shot.height_, GL_RGBA, GL_UNSIGNED_BYTE, shot.pixels_.data());
  // GL counts rows from the bottom.
  for (int y = 0; y < shot.height_ / 2; ++y) {
    // Swaps row y with its mirror. With a height of 5, rows 0 and 4 trade places, then 1 and 3,
    // and the middle row stays.
    std::swap_ranges(shot.pixels_.begin() + static_cast<std::ptrdiff_t>(row * y),
                     shot.pixels_.begin() + static_cast<std::ptrdiff_t>(row * (y + 1)),
                     shot.pixels_.begin() + static_cast<std::ptrdiff_t>(row * (shot.height_ - 1 - y)));
  }
  return shot;
}

std::array<std::uint8_t, 4> Screenshot::At(int x, int y) const {
  // There is no range check, so x and y must lie inside the frame. In a frame 10 wide, pixel (3,
  // 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::size_t at = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

std::optional<std::string> Screenshot::WritePng(const std::string& path) const {
  // Cleared so that an error left by an earlier call is not reported as the reason for this one.
  errno = 0;
  if (width_ == 0 || height_ == 0) return "there is no frame to write to " + path;
  if (stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4) == 0) {
    return "cannot write " + path + (errno != 0 ? std::string(": ") + std::strerror(errno) : std::string());
  }
  return std::nullopt;
}

}  // namespace engine
