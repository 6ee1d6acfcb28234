#pragma once
// Writes records as a binary FBX file of version 7.4 (32-bit offsets). Every record with children
// ends its nested list with the 13-byte null record that readers look for.

#include <filesystem>
#include <vector>

#include "assets/FbxNode.h"

namespace samples {

class FbxBinaryWriter {
 public:
  static std::vector<char> Serialize(const std::vector<FbxNode>& records);
  static void Write(const std::filesystem::path& path, const std::vector<FbxNode>& records);
};

}  // namespace samples
