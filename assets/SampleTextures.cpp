/*
 * Draws small RGBA images from a fixed table and writes them as PNG files. Names and WriteAll both
 * read that table, so the names a scene refers to match the files on disk. The table's order is
 * part of the contract, because the bicycle picks its textures by index.
 */
#include "assets/SampleTextures.h"

#include <stb_image_write.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace samples {
namespace {

using Rgba = std::array<std::uint8_t, 4>;

enum class Pattern { Logo, Stripes, Tread };

struct Image {
  const char* name;
  Pattern pattern;
  Rgba background;
  Rgba foreground;
};

constexpr int size = 128;

const Image images[] = {
    {"TYRE DECAL MTB.png", Pattern::Tread, {30, 30, 32, 255}, {200, 200, 200, 255}},
    {"TYRE DECAL ALPHA MTB.png", Pattern::Tread, {0, 0, 0, 0}, {235, 235, 235, 255}},
    {"FORK DECAL4.png", Pattern::Stripes, {240, 240, 240, 255}, {20, 20, 20, 255}},
    {"ROCKLOGOblueblue.png", Pattern::Logo, {20, 60, 200, 255}, {120, 170, 255, 255}},
    {"ROCKLOGOgrey.png", Pattern::Logo, {110, 110, 115, 255}, {220, 220, 225, 255}},
    {"ROCKLOGOlime green.png", Pattern::Logo, {120, 200, 40, 255}, {30, 80, 20, 255}},
    {"ROCKLOGOorange.png", Pattern::Logo, {240, 130, 20, 255}, {255, 230, 200, 255}},
    {"ROCKLOGOpale blue.png", Pattern::Logo, {170, 210, 240, 255}, {40, 90, 150, 255}},
    {"ROCKLOGOred.png", Pattern::Logo, {210, 30, 30, 255}, {255, 255, 255, 255}},
    {"ROCKLOGOredred.png", Pattern::Logo, {160, 10, 10, 255}, {240, 60, 60, 255}},
    {"ROCKLOGOyellowlime.png", Pattern::Logo, {240, 230, 40, 255}, {150, 220, 40, 255}},
    {"ROCKLOGOyellowyellow.png", Pattern::Logo, {250, 220, 20, 255}, {255, 250, 150, 255}},
    {"UntitledROCKLOGO 1.png", Pattern::Logo, {255, 255, 255, 255}, {10, 10, 10, 255}},
};

// Whether a pixel, with x and y from 0 to 1, belongs to the pattern's foreground.
bool InForeground(Pattern pattern, float x, float y) {
  switch (pattern) {
    case Pattern::Logo: {
      const float dx = x - 0.5f, dy = y - 0.5f;
      const float radius = std::sqrt(dx * dx + dy * dy);
      // The diagonal band is tested apart from the ring, so it crosses the whole image from corner
      // to corner.
      return (radius > 0.3f && radius < 0.4f) || std::abs(dx + dy) < 0.06f;
    }
    case Pattern::Stripes:
      return std::fmod(x + y, 0.25f) < 0.08f;
    case Pattern::Tread:
      // Eight blocks across the middle rows. At 128 pixels a block repeats every 16, and the first
      // 10 of them are foreground.
      return y > 0.35f && y < 0.65f && std::fmod(x * 8.0f, 1.0f) < 0.6f;
  }
  return false;
}

}  // namespace

const std::vector<std::string>& SampleTextures::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> list;
    for (const auto& image : images) list.emplace_back(image.name);
    return list;
  }();
  return names;
}

void SampleTextures::WriteAll(const std::filesystem::path& folder) {
  // One buffer serves every image; each pass overwrites all its pixels, so nothing carries over.
  std::vector<std::uint8_t> pixels(size * size * 4);
  for (const auto& image : images) {
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        // Sampled at the pixel's centre, so x and y stay strictly between 0 and 1.
        const bool foreground = InForeground(image.pattern, (static_cast<float>(x) + 0.5f) / size,
                                             (static_cast<float>(y) + 0.5f) / size);
        const Rgba& colour = foreground ? image.foreground : image.background;
        // Rows are packed without padding: pixel x = 2, y = 1 starts at byte (128 + 2) * 4 = 520.
        std::copy(colour.begin(), colour.end(), pixels.begin() + (y * size + x) * 4);
      }
    }
    const std::string path = (folder / image.name).string();
    // The folder is not created here, so it must exist. Files written before a failure stay.
    if (!stbi_write_png(path.c_str(), size, size, 4, pixels.data(), size * 4)) {
      throw std::runtime_error("cannot write " + path);
    }
  }
}

}  // namespace samples
