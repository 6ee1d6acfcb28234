#pragma once
// The desktop presentation of a player loop: the display, the one GL context, the UI renderer
// with its font, the GPU resources keyed by the engine objects they show, and one window a view:
// the phone screen's and, unless asked not to, the glasses'. At the loop's input stage it takes the windows' events (before the
// input system applies its queue, so devices see them in the same frame); at the render stage,
// after the layout pass, it draws every view. Closing a window quits the loop.

#include <memory>

#include "engine/events/Delegate.h"
#include "engine/math/Vector.h"
#include "engine/present/GpuContext.h"
#include "engine/present/GlassesView.h"
#include "engine/present/GpuTextures.h"
#include "engine/present/PhoneView.h"
#include "engine/present/UiRenderer.h"
#include "engine/present/VideoSystem.h"

namespace engine {

class PlayerLoop;

class Presenter {
 public:
  struct Settings {
    Vector2 phoneScreenSize{1080, 1920};  // canvas units
    Vector2 phoneWindowSize{540, 960};    // pixels
    bool glasses = true;                  // open the glasses' window too
    Vector2 glassesScreenSize{1920, 1080};  // the glasses' picture, for its aspect
    Vector2 glassesWindowSize{960, 540};    // pixels
    bool vsync = true;
  };

  // Throws PresentException when there is no display, no OpenGL 3.3 core context or no font.
  Presenter(PlayerLoop& loop, const Settings& settings);
  // Stops taking events; the loop must run no frame after this.
  ~Presenter();
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  PhoneView& phone() { return *phone_; }
  // The glasses' view; nullptr when the settings asked for none.
  GlassesView* glasses() { return glasses_.get(); }
  UiRenderer& ui() { return *ui_; }
  GpuTextures& textures() { return *textures_; }
  // Whether swaps wait for the display's refresh, so that the host need not pace frames itself.
  bool vsync() const { return vsync_; }

  // Takes the windows' pending events now.
  void PumpEvents();
  // Draws every view and shows it.
  void Render();

 private:
  PlayerLoop& loop_;
  VideoSystem video_;
  GpuContext gpu_;
  std::unique_ptr<UiRenderer> ui_;
  std::unique_ptr<GpuTextures> textures_;
  std::unique_ptr<PhoneView> phone_;
  std::unique_ptr<GlassesView> glasses_;
  bool vsync_ = false;
  Delegate<void()>::Handler onBeforeInput_;
  // Lets the loop's render system know the presenter is gone.
  std::shared_ptr<Presenter*> self_;
};

}  // namespace engine
