/*
 * Paints the phone's canvases into its window and passes the window's events on to the input.
 * Drawing and input both take their letterbox from letterbox(), so a click lands on what was
 * painted there. Present and Capture share Draw and differ only in what they do with the back
 * buffer.
 */
#include "engine/present/PhoneView.h"

#include <GL/gl.h>

#include "engine/present/GpuContext.h"
#include "engine/present/UiRenderer.h"

namespace engine {
namespace {

// The screen's own colour where no canvas covers it; the bars beside it are black.
constexpr ImU32 screenColor = IM_COL32(24, 24, 28, 255);

}  // namespace

PhoneView::PhoneView(const GpuContext& gpu, UiRenderer& ui, GpuTextures& textures, Vector2 screenSize, Vector2 windowSize)
    : gpu_(gpu), ui_(ui), painter_(ui.fonts(), textures), screenSize_(screenSize), window_("Phone", windowSize) {}

// Worked out anew on each call, so a resized window takes effect at once.
Letterbox PhoneView::letterbox() const { return Letterbox(screenSize_, window_.drawableSize()); }

void PhoneView::Draw() {
  gpu_.MakeCurrent(window_.handle());
  const Vector2 size = window_.drawableSize();
  glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
  // Clears the whole window to black; the bars are what the screen's rectangle leaves uncovered.
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const Letterbox box = letterbox();
  ImDrawList& list = ui_.BeginPaint(size);
  const Vector2 end = box.origin() + screenSize_ * box.scale();
  list.AddRectFilled(ImVec2(box.origin().x, box.origin().y), ImVec2(end.x, end.y), screenColor);
  painter_.Paint(list, box);
  ui_.EndPaint();
}

void PhoneView::Present() {
  Draw();
  window_.Swap();
}

Screenshot PhoneView::Capture() {
  Draw();
  // Read before any swap, since a swap leaves the back buffer's contents undefined.
  return window_.ReadPixels();
}

void PhoneView::Handle(const SDL_Event& event) {
  input_.Handle(event, letterbox(), window_.size(), window_.drawableSize());
}

}  // namespace engine
