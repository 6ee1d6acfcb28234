/*
 * Bakes the font's glyphs into ImGui's atlas for the characters and the size that texts have asked
 * for. Want notes them while painting, and Update later rebuilds the atlas and its GL texture if
 * something changed. Update belongs between ImGui frames, as a rebuild replaces the glyphs that
 * text already drawn refers to.
 */
#include "engine/present/FontAtlas.h"

#include <algorithm>
#include <cmath>

#include <backends/imgui_impl_opengl3.h>

#include "engine/present/PresentException.h"

namespace engine {
namespace {

constexpr float smallestBake = 12;
constexpr float largestBake = 96;

// Latin with its supplement, general punctuation, CJK punctuation with kana, full-width forms.
constexpr ImWchar baseRanges[] = {0x0020, 0x00FF, 0x2000, 0x206F, 0x3000, 0x30FF, 0x31F0, 0x31FF, 0xFF00, 0xFFEF, 0};

// The next code point of a UTF-8 text, advancing it; malformed bytes give U+FFFD.
unsigned Decode(std::string_view& text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned lead = byte(0);
  // The lead byte's high bits give the length; 0 marks a byte that cannot start a character. The
  // text must not be empty.
  const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || length > text.size()) {
    text.remove_prefix(1);
    return 0xFFFD;
  }
  // Keeps the lead byte's payload: E3 81 82 starts with 3, then becomes 0xC1 and 0x3042.
  unsigned codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) {
      // The offending byte stays, as it may start the next character.
      text.remove_prefix(i);
      return 0xFFFD;
    }
    codePoint = (codePoint << 6) | (byte(i) & 0x3F);
  }
  text.remove_prefix(length);
  return codePoint;
}

}  // namespace

FontAtlas::FontAtlas(FontFile file) : file_(std::move(file)) {
  Build();
  if (font_ == nullptr) throw PresentException("the font " + file_.path() + " holds no font Dear ImGui can read");
}

void FontAtlas::Want(std::string_view utf8, float pixelSize) {
  largestWanted_ = std::max(largestWanted_, pixelSize);
  while (!utf8.empty()) {
    const unsigned codePoint = Decode(utf8);
    if (codePoint >= wanted_.size() || codePoint < 0x20 || wanted_[codePoint]) continue;
    wanted_[codePoint] = true;
    newCharacters_ = true;
  }
}

float FontAtlas::SizeFor(float largest) const {
  if (largest <= 0) return bakedSize_;
  // A band around the baked size avoids a rebuild for each small change: baked at 40, sizes from
  // 30 to 44 keep it, while 50 bakes anew. Beyond 96 the glyphs are stretched.
  if (largest <= bakedSize_ * 1.1f && largest >= bakedSize_ * 0.75f) return bakedSize_;
  return std::clamp(std::ceil(largest), smallestBake, largestBake);
}

void FontAtlas::Update() {
  const float size = SizeFor(largestWanted_);
  // Starts afresh, so the size can shrink again once large texts are gone; the characters stay
  // wanted.
  largestWanted_ = 0;
  if (!newCharacters_ && size == bakedSize_) return;
  bakedSize_ = size;
  newCharacters_ = false;
  Build();
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  ImGui_ImplOpenGL3_CreateFontsTexture();
}

void FontAtlas::Build() {
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(baseRanges);
  for (std::size_t codePoint = 0; codePoint < wanted_.size(); ++codePoint) {
    if (wanted_[codePoint]) builder.AddChar(static_cast<ImWchar>(codePoint));
  }
  // ImGui keeps a pointer to the ranges until the atlas is built, so they live in a member.
  ranges_.clear();
  builder.BuildRanges(&ranges_);

  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  atlas.Clear();
  ImFontConfig config;
  config.FontDataOwnedByAtlas = false;  // the bytes stay with the file, for the next rebuild
  config.OversampleH = 2;
  config.OversampleV = 1;
  font_ = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(file_.bytes().data()),
                                     static_cast<int>(file_.bytes().size()), bakedSize_, &config, ranges_.Data);
  if (font_ != nullptr && !atlas.Build()) font_ = nullptr;
}

}  // namespace engine
