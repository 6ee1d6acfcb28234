/*
 * Finds the UI's font on this machine and reads its bytes into memory. Load chooses the path,
 * asking fontconfig first and then trying one fixed place, and Read turns that path into a
 * FontFile or throws. A font returned from here therefore holds at least one byte, though nothing
 * checks that the bytes form a usable font.
 */
#include "engine/present/FontFile.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "engine/present/PresentException.h"

namespace engine {
namespace {

// Dear ImGui's rasteriser reads TrueType outlines only; the CFF-based CJK fonts are not for it.
constexpr const char* family = "IPAPGothic";
constexpr const char* packagedPath = "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf";

// The file fontconfig has for the family, when it is that family and a TrueType file.
std::optional<std::string> FindWithFontconfig() {
  if (FcInit() == FcFalse) return std::nullopt;
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  // The pattern has to pass through both substitutions before FcFontMatch, which expects the
  // configuration's rules and the default values to be filled in.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::optional<std::string> found;
  FcChar8* file = nullptr;
  FcChar8* matchedFamily = nullptr;
  FcChar8* format = nullptr;
  // Fontconfig answers with its closest font even when the family is not installed, so the family
  // and the format are both compared before the match counts.
  if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
      FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
      std::string(reinterpret_cast<char*>(matchedFamily)) == family &&
      std::string(reinterpret_cast<char*>(format)) == "TrueType") {
    // Copied into the string now, because the text belongs to match and goes with it below.
    found = reinterpret_cast<char*>(file);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return found;
}

}  // namespace

FontFile FontFile::Load() {
  // A path from fontconfig is final: if Read throws for it, the packaged path is not tried.
  if (const auto found = FindWithFontconfig()) return Read(*found);
  if (std::filesystem::exists(packagedPath)) return Read(packagedPath);
  throw PresentException(std::string("no font with Japanese glyphs: fontconfig knows no ") + family + " and " +
                         packagedPath + " is missing (install fonts-ipafont-gothic)");
}

FontFile FontFile::Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw PresentException("cannot read the font " + path);
  FontFile font;
  font.path_ = path;
  font.bytes_.assign(std::istreambuf_iterator<char>(in), {});
  if (font.bytes_.empty()) throw PresentException("the font " + path + " is empty");
  return font;
}

}  // namespace engine
