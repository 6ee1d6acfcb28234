#pragma once
// Path texts as the platform writes them: parts joined by one slash.

#include <string>
#include <string_view>

namespace engine {

class Path {
 public:
  // The parts joined by one slash; a part that is absolute starts over from there.
  static std::string Combine(std::string_view first, std::string_view second);
  static std::string Combine(std::string_view first, std::string_view second, std::string_view third);
  // The folder part of a path, or an empty text when there is none.
  static std::string GetDirectoryName(std::string_view path);
  // The characters that no file name may hold: the NUL character and the slash.
  static std::string_view GetInvalidFileNameChars();
};

}  // namespace engine
