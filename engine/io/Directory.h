#pragma once
// Folder tests and creation, synchronous.

#include <string>

namespace engine {

class Directory {
 public:
  // Whether a folder stands at the path.
  static bool Exists(const std::string& path);
  // Creates the folder and any missing parents; an existing folder is fine. Throws IOException.
  static void CreateDirectory(const std::string& path);
};

}  // namespace engine
