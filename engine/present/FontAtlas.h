#pragma once
// The glyphs the UI is drawn with, baked by Dear ImGui into one texture at one pixel size: Latin,
// kana and punctuation from the start, and every further character a text asks for (kanji of a
// file name, say) from the next frame on. The bake follows the largest text size drawn, so text
// stays sharp when the window is resized. Rebuilding between frames keeps the draw lists valid.

#include <bitset>
#include <cstdint>
#include <string_view>

#include <imgui.h>

#include "engine/present/FontFile.h"

namespace engine {

class FontAtlas {
 public:
  // Builds the first atlas into the current ImGui context's fonts; throws PresentException when
  // the font file holds no usable font.
  explicit FontAtlas(FontFile file);

  ImFont& font() const { return *font_; }
  float bakedSize() const { return bakedSize_; }

  // Notes the characters of a UTF-8 text drawn at that pixel size.
  void Want(std::string_view utf8, float pixelSize);
  // Rebuilds the atlas and its texture when texts asked for characters or a size it lacks; call
  // between frames, with the GL context current.
  void Update();

 private:
  void Build();
  // The size to bake for the largest size drawn since the last update, with some slack each way.
  float SizeFor(float largest) const;

  FontFile file_;
  ImFont* font_ = nullptr;
  float bakedSize_ = 32;
  float largestWanted_ = 0;
  ImVector<ImWchar> ranges_;
  std::bitset<0x10000> wanted_;
  bool newCharacters_ = false;
};

}  // namespace engine
