#pragma once
// The phone screen's view: its window, the canvases painted over it, letterboxed into the window
// with the screen's aspect kept, and the window's input handed to the engine.

#include <string>

#include "engine/math/Vector.h"
#include "engine/present/CanvasPainter.h"
#include "engine/present/Letterbox.h"
#include "engine/present/PhoneInput.h"
#include "engine/present/Screenshot.h"
#include "engine/present/ViewWindow.h"

union SDL_Event;

namespace engine {

class GpuContext;
class UiRenderer;

class PhoneView {
 public:
  // screenSize is the phone screen in canvas units, windowSize the window's first size in pixels.
  PhoneView(const GpuContext& gpu, UiRenderer& ui, GpuTextures& textures, Vector2 screenSize, Vector2 windowSize);

  ViewWindow& window() { return window_; }
  // How the screen fits the window now.
  Letterbox letterbox() const;

  // Paints the screen as the scene stands into the window's back buffer.
  void Draw();
  // Draws, then shows the frame.
  void Present();
  // Draws the screen as it stands and reads the frame back, without showing it.
  Screenshot Capture();

  void Handle(const SDL_Event& event);
  void EndInputFrame() { input_.EndFrame(); }

 private:
  const GpuContext& gpu_;
  UiRenderer& ui_;
  CanvasPainter painter_;
  PhoneInput input_;
  Vector2 screenSize_;
  ViewWindow window_;
};

}  // namespace engine
