#pragma once
// The names of the files and folders in a folder, sorted.

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine::testing
