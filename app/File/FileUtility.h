#pragma once
// Lists the model files under a folder: every file in it and in all of its subfolders whose
// extension matches one of the patterns ("*.obj"), in the order the file system yields them.

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace app {

class FileUtility {
 public:
  // A folder that is not there gives a warning and an empty list.
  std::vector<std::filesystem::path> GetFileList(const std::string& basePath,
                                                 std::span<const std::string> extensions) const;

 private:
  // Walks the tree lazily, one path at a time. A failure of the walk is logged and ends it there:
  // what was found before it is returned. An entry whose type cannot be read is skipped.
  std::vector<std::filesystem::path> ScanFilesEfficiently(const std::string& basePath,
                                                          std::span<const std::string> extensions) const;
};

}  // namespace app
