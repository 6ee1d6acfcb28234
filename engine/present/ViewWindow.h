#pragma once
// The desktop window of one view (the phone screen, the glasses), drawn with the shared context.

#include <cstdint>
#include <string>

#include "engine/math/Vector.h"
#include "engine/present/Screenshot.h"

struct SDL_Window;

namespace engine {

class ViewWindow {
 public:
  // A resizable window of that size in pixels; throws PresentException when none can be opened.
  ViewWindow(const std::string& title, Vector2 size);
  ~ViewWindow();
  ViewWindow(const ViewWindow&) = delete;
  ViewWindow& operator=(const ViewWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  // SDL's id of the window, which its events carry.
  std::uint32_t id() const;
  // The size in pixels of what the context draws into.
  Vector2 drawableSize() const;
  // The size in the window system's units, which mouse events use.
  Vector2 size() const;
  void Swap() const;
  // The frame just drawn into this window, read back at its drawable size.
  Screenshot ReadPixels() const;

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace engine
