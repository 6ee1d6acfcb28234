/*
 * Joins and splits paths purely as text, without asking the file system or resolving dots.
 */
#include "engine/io/Path.h"

namespace engine {

std::string Path::Combine(std::string_view first, std::string_view second) {
  // "a" with "/b" gives "/b".
  if (first.empty() || second.starts_with('/')) return std::string(second);
  if (second.empty()) return std::string(first);
  std::string joined(first);
  if (!joined.ends_with('/')) joined += '/';
  joined += second;
  return joined;
}

std::string Path::Combine(std::string_view first, std::string_view second, std::string_view third) {
  return Combine(Combine(first, second), third);
}

std::string Path::GetDirectoryName(std::string_view path) {
  // "a/b" gives "a", "/b" gives "/" and "b" gives an empty text.
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string_view Path::GetInvalidFileNameChars() {
  static constexpr char invalid[] = {'\0', '/'};
  // The size is passed because the leading NUL would end a plain C string at once.
  return {invalid, sizeof(invalid)};
}

}  // namespace engine
