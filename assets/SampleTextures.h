#pragma once
// The 13 decal and logo images of the bicycle sample, drawn as simple patterns in their colours.

#include <filesystem>
#include <string>
#include <vector>

namespace samples {

class SampleTextures {
 public:
  // The file names, in the order the bicycle's parts use them.
  static const std::vector<std::string>& Names();
  // Writes every image as a PNG file into the folder.
  static void WriteAll(const std::filesystem::path& folder);
};

}  // namespace samples
