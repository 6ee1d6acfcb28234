#pragma once
// The TrueType font with Japanese glyphs that the UI is drawn with: IPA P Gothic, found through
// fontconfig or at the path its Debian package installs, read into memory once.

#include <string>
#include <vector>

namespace engine {

class FontFile {
 public:
  // Throws PresentException when no such font can be found or read.
  static FontFile Load();
  // Reads the font at path; throws PresentException when it cannot.
  static FontFile Read(const std::string& path);

  const std::string& path() const { return path_; }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::string path_;
  std::vector<unsigned char> bytes_;
};

}  // namespace engine
