#pragma once
// What a row of the file list holds: a copied sample file or any other model file.

#include <cstdint>
#include <string>

namespace app {

enum class FileTypes : std::int32_t { None = 0, Streaming = 1, Data = 2 };

// The member's name as the log shows it; a value without a member shows as its number.
inline std::string ToString(FileTypes type) {
  switch (type) {
    case FileTypes::None: return "None";
    case FileTypes::Streaming: return "Streaming";
    case FileTypes::Data: return "Data";
  }
  return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace app
