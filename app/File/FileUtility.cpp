#include "app/File/FileUtility.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <system_error>
#include <unordered_set>

#include "app/File/CultureText.h"
#include "engine/core/Debug.h"
#include "engine/io/Directory.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Hashes texts and views alike, so that an extension is looked up without being copied.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
using ExtensionSet = std::unordered_set<std::string, TextHash, std::equal_to<>>;

struct FolderCloser {
  void operator()(DIR* folder) const { ::closedir(folder); }
};
using Folder = std::unique_ptr<DIR, FolderCloser>;

// One folder being read, and the length of its path with the closing slash.
struct OpenFolder {
  Folder folder;
  std::size_t pathLength;
};

[[noreturn]] void ThrowWalkError(const char* what, const std::string& path) {
  throw fs::filesystem_error(what, path, std::error_code(errno, std::system_category()));
}

// The root follows a link, as opening a folder by name does; a subfolder is opened relative to its
// parent and never through a link, so the walk does not leave the tree or run in a loop.
OpenFolder Open(const OpenFolder* parent, const char* name, std::string& path) {
  DIR* folder = nullptr;
  if (parent == nullptr) {
    folder = ::opendir(path.c_str());
  } else if (const int descriptor = ::openat(::dirfd(parent->folder.get()), name,
                                             O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
             descriptor >= 0) {
    folder = ::fdopendir(descriptor);
    if (folder == nullptr) {
      const int error = errno;
      ::close(descriptor);
      errno = error;
    }
  }
  if (folder == nullptr) ThrowWalkError("directory iterator cannot open directory", path);
  if (!path.ends_with('/')) path += '/';
  return {Folder(folder), path.size()};
}

enum class EntryKind { Other, File, Folder };

// The folder's own type for an entry, asking the file system only when the folder does not know
// it or the entry is a link. A link counts as what it points at, but is never walked into; an
// entry whose type cannot be read counts as neither.
EntryKind KindOf(DIR* folder, const dirent& entry) {
  unsigned char type = entry.d_type;
  struct stat status {};
  if (type == DT_UNKNOWN) {
    if (::fstatat(::dirfd(folder), entry.d_name, &status, AT_SYMLINK_NOFOLLOW) != 0) return EntryKind::Other;
    type = S_ISDIR(status.st_mode)   ? DT_DIR
           : S_ISREG(status.st_mode) ? DT_REG
           : S_ISLNK(status.st_mode) ? DT_LNK
                                     : DT_UNKNOWN;
  }
  if (type == DT_LNK) {
    const bool regular = ::fstatat(::dirfd(folder), entry.d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
    return regular ? EntryKind::File : EntryKind::Other;
  }
  return type == DT_REG ? EntryKind::File : type == DT_DIR ? EntryKind::Folder : EntryKind::Other;
}

// From the file name's last dot to its end; empty without a dot or with one at the end.
std::string_view Extension(std::string_view name) {
  const auto dot = name.rfind('.');
  if (dot == std::string_view::npos || dot + 1 == name.size()) return {};
  return name.substr(dot);
}

bool Matches(const ExtensionSet& extensionSet, std::string_view extension) {
  // Lower-case ASCII is its own lower case in every locale, so only other text goes through ICU.
  const bool lowerAscii =
      std::ranges::none_of(extension, [](unsigned char c) { return c >= 0x80 || (c >= 'A' && c <= 'Z'); });
  return lowerAscii ? extensionSet.contains(extension) : extensionSet.contains(CultureText::ToLower(extension));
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
  ExtensionSet extensionSet;
  for (const std::string& pattern : extensions) {
    std::string extension = pattern;
    std::erase(extension, '*');
    extensionSet.insert(CultureText::ToLower(extension));
  }
  try {
    // One path text is reused for every entry and one folder per level is open, so an entry that
    // does not match costs no allocation.
    std::string path = basePath;
    std::vector<OpenFolder> open;
    open.push_back(Open(nullptr, nullptr, path));
    while (!open.empty()) {
      OpenFolder& current = open.back();
      errno = 0;
      const dirent* entry = ::readdir(current.folder.get());
      if (entry == nullptr) {
        path.resize(current.pathLength);
        if (errno != 0) ThrowWalkError("directory iterator cannot advance", path);
        open.pop_back();
        continue;
      }
      const std::string_view name = entry->d_name;
      if (name == "." || name == "..") continue;
      path.resize(current.pathLength);
      path += name;
      switch (KindOf(current.folder.get(), *entry)) {
        case EntryKind::File:
          if (Matches(extensionSet, Extension(name))) files.emplace_back(path);
          break;
        case EntryKind::Folder:
          open.push_back(Open(&current, entry->d_name, path));
          break;
        case EntryKind::Other:
          break;
      }
    }
  } catch (const std::exception& failure) {
    engine::Debug::LogError(std::string("File scan error: ") + failure.what());
  }
  return files;
}

}  // namespace app
