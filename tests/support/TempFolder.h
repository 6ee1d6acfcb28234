#pragma once
// A fresh, empty folder of one test under the system's temporary folder, removed with everything
// in it when the object goes. Its name is unique, so suites may run side by side.

#include <filesystem>
#include <string>

namespace engine::testing {

class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "mv-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace engine::testing
