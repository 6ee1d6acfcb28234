#include "app/File/FileUtility.h"

#include <exception>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "app/File/CultureText.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// From the file name's last dot to its end; empty without a dot or with one at the end.
std::string_view Extension(const std::string& path) {
  const auto nameStart = path.rfind('/') + 1;  // npos + 1 is 0
  const auto dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart || dot + 1 == path.size()) return {};
  return std::string_view(path).substr(dot);
}

}  // namespace

std::vector<fs::path> FileUtility::GetFileList(const std::string& basePath, std::span<const std::string> extensions) const {
  if (!engine::Directory::Exists(basePath)) {
    engine::Debug::LogWarning(basePath + ": directory is not found.");
    return {};
  }
  return ScanFilesEfficiently(basePath, extensions);
}

std::vector<fs::path> FileUtility::ScanFilesEfficiently(const std::string& basePath,
                                                        std::span<const std::string> extensions) const {
  std::vector<fs::path> files;
  std::unordered_set<std::string> extensionSet;
  for (const std::string& pattern : extensions) {
    std::string extension = pattern;
    std::erase(extension, '*');
    extensionSet.insert(CultureText::ToLower(extension));
  }
  try {
    for (fs::recursive_directory_iterator it(basePath), end; it != end; ++it) {
      // A link into a loop or into a folder the user may not read has no type to ask: that entry
      // is passed over, and the walk goes on.
      std::error_code unreadable;
      if (!it->is_regular_file(unreadable)) continue;
      const std::string& path = it->path().native();
      if (extensionSet.contains(CultureText::ToLower(Extension(path)))) files.push_back(it->path());
    }
  } catch (const std::exception& failure) {
    engine::Debug::LogError(std::string("File scan error: ") + failure.what());
  }
  return files;
}

}  // namespace app
