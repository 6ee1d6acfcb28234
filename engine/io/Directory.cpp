/*
 * Wraps the standard filesystem calls in their error code form: a test that fails reads as no
 * folder, while a creation that fails throws.
 */
#include "engine/io/Directory.h"

#include <filesystem>
#include <system_error>

#include "engine/io/IOException.h"

namespace engine {

bool Directory::Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path, error);
}

void Directory::CreateDirectory(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throw IOException("Could not create the folder " + path + ": " + error.message());
  // Checked separately, so that success always means a folder is there.
  if (!std::filesystem::is_directory(path, error)) throw IOException("Could not create the folder " + path + ": a file stands there");
}

}  // namespace engine
