/*
 * Owns one SDL window from construction to destruction and asks SDL for its sizes on each call, so
 * a resize by the user needs no bookkeeping here.
 */
#include "engine/present/ViewWindow.h"

#include <SDL.h>

#include "engine/present/PresentException.h"

namespace engine {

ViewWindow::ViewWindow(const std::string& title, Vector2 size)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               static_cast<int>(size.x), static_cast<int>(size.y),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)) {
  if (window_ == nullptr) throw PresentException(std::string("cannot open the window ") + title + " (" + SDL_GetError() + ")");
}

ViewWindow::~ViewWindow() { SDL_DestroyWindow(window_); }

std::uint32_t ViewWindow::id() const { return SDL_GetWindowID(window_); }

Vector2 ViewWindow::drawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

Screenshot ViewWindow::ReadPixels() const {
  // Drawable pixels rather than window units: on a high-density display a window 400 units wide
  // may be 800 pixels wide. The read takes whatever framebuffer is bound, so this window's must
  // be.
  const Vector2 pixels = drawableSize();
  return Screenshot::Read(static_cast<int>(pixels.x), static_cast<int>(pixels.y));
}

Vector2 ViewWindow::size() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {static_cast<float>(width), static_cast<float>(height)};
}

// The back buffer's content is undefined after a swap, so a frame has to be read back before it.
void ViewWindow::Swap() const { SDL_GL_SwapWindow(window_); }

}  // namespace engine
