#pragma once
// The phone window on a private X server, over a fresh player loop on the manual clock: clicks,
// drags and wheel turns are pushed as the window system's events at window pixels, and the
// window's frames are read back as a person would see them.

#include <SDL.h>

#include <array>
#include <cstdint>
#include <functional>

#include "engine/present/Presenter.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace engine::testing {

using Rgba = std::array<std::uint8_t, 4>;

class PhoneWindowFixture : public EngineTest {
 protected:
  // The phone suites look at the phone alone; the glasses' suites open both windows.
  explicit PhoneWindowFixture(bool withGlasses = false) : presenter(*loop, Settings(withGlasses)) {}

  static Presenter::Settings Settings(bool withGlasses) {
    Presenter::Settings settings;
    settings.vsync = false;
    settings.glasses = withGlasses;
    return settings;
  }

  PhoneView& phone() { return presenter.phone(); }

  // The window pixel where a canvas point is drawn.
  Vector2 PixelOf(Vector2 canvasPoint) { return phone().letterbox().ToWindow(canvasPoint); }
  // The window pixel at the centre of an element.
  Vector2 PixelOf(const RectTransform& rect) { return PixelOf(rect.LocalPointToScreenPoint(rect.rect().center())); }

  void Resize(int width, int height) {
    SDL_SetWindowSize(phone().window().handle(), width, height);
    RunFrames(2);
  }

  void PushMouseButton(Vector2 pixel, bool down, std::uint8_t button = SDL_BUTTON_LEFT) {
    PushMouseButton(phone().window(), pixel, down, button);
  }
  static void PushMouseButton(const ViewWindow& window, Vector2 pixel, bool down, std::uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = window.id();
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = static_cast<int>(pixel.x);
    event.button.y = static_cast<int>(pixel.y);
    SDL_PushEvent(&event);
  }
  void PushMouseMotion(Vector2 pixel, Vector2 moved, bool leftHeld) {
    PushMouseMotion(phone().window(), pixel, moved, leftHeld ? SDL_BUTTON_LMASK : 0);
  }
  static void PushMouseMotion(const ViewWindow& window, Vector2 pixel, Vector2 moved, std::uint32_t buttons) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = window.id();
    event.motion.state = buttons;
    event.motion.x = static_cast<int>(pixel.x);
    event.motion.y = static_cast<int>(pixel.y);
    event.motion.xrel = static_cast<int>(moved.x);
    event.motion.yrel = static_cast<int>(moved.y);
    SDL_PushEvent(&event);
  }
  void PushWheel(Vector2 pixel, int notches) {
    PushMouseMotion(pixel, {0, 0}, false);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = phone().window().id();
    event.wheel.y = notches;
    SDL_PushEvent(&event);
  }

  // A left click at a window pixel, taken in the next frame.
  void Click(Vector2 pixel) {
    PushMouseMotion(pixel, {0, 0}, false);
    PushMouseButton(pixel, true);
    PushMouseButton(pixel, false);
    RunFrames(1);
  }
  // A left-button drag from a window pixel by a distance in pixels, in steps of a frame each.
  void Drag(Vector2 from, Vector2 by, int steps = 8) {
    PushMouseButton(from, true);
    for (int step = 1; step <= steps; ++step) {
      PushMouseMotion(from + by * (static_cast<float>(step) / steps), by / static_cast<float>(steps), true);
      RunFrames(1);
    }
    PushMouseButton(from + by, false);
    RunFrames(1);
  }

  Screenshot Capture() { return phone().Capture(); }
  static Rgba At(const Screenshot& shot, Vector2 pixel) { return shot.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)); }
  // How many pixels of a window rectangle pass the test.
  static int Count(const Screenshot& shot, Vector2 from, Vector2 to, const std::function<bool(const Rgba&)>& test) {
    int count = 0;
    for (int y = static_cast<int>(from.y); y < static_cast<int>(to.y); ++y) {
      for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x) count += test(shot.At(x, y)) ? 1 : 0;
    }
    return count;
  }

  Presenter presenter;
};

}  // namespace engine::testing
