#pragma once
// Dear ImGui as the painter's brush: its context, its OpenGL 3 renderer and the font atlas. Each
// target (a view's window, later a world-space canvas's texture) is painted as one ImGui frame:
// BeginPaint gives the draw list, EndPaint draws it into the framebuffer that is bound.

#include <memory>

#include <imgui.h>

#include "engine/math/Vector.h"
#include "engine/present/FontAtlas.h"

namespace engine {

class UiRenderer {
 public:
  // Needs the GL context current; throws PresentException when the font cannot be used or the
  // renderer cannot start.
  explicit UiRenderer(FontFile font);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  FontAtlas& fonts() { return *fonts_; }
  // Before the frame's first paint: bakes the characters and size the last frame's texts asked for.
  void UpdateFonts();

  // Starts painting a target of that size in pixels.
  ImDrawList& BeginPaint(Vector2 pixelSize);
  // Draws what was painted since BeginPaint.
  void EndPaint();

 private:
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<FontAtlas> fonts_;
};

}  // namespace engine
