#pragma once
// A decoded image for a material: RGBA pixels, 8 bits a channel, rows from the top.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Texture {
 public:
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

}  // namespace engine
