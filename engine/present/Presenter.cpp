/*
 * Builds the GPU objects and views, then hooks them into the player loop at two points: PumpEvents
 * before the input update and Render at the render stage. Both views share one context, one UI
 * renderer and one texture cache, so the context is switched to a window before drawing there.
 */
#include "engine/present/Presenter.h"

#include <SDL.h>

#include "engine/core/PlayerLoop.h"
#include "engine/input/InputSystem.h"
#include "engine/present/FontFile.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

Presenter::Presenter(PlayerLoop& loop, const Settings& settings)
    : loop_(loop), onBeforeInput_([this] { PumpEvents(); }), self_(std::make_shared<Presenter*>(this)) {
  FontFile font = FontFile::Load();
  // The views' windows do not exist yet, so no window is named here.
  gpu_.MakeCurrent(nullptr);
  ui_ = std::make_unique<UiRenderer>(std::move(font));
  textures_ = std::make_unique<GpuTextures>();
  phone_ = std::make_unique<PhoneView>(gpu_, *ui_, *textures_, settings.phoneScreenSize, settings.phoneWindowSize);
  if (settings.glasses) {
    glasses_ = std::make_unique<GlassesView>(gpu_, *ui_, *textures_, settings.glassesScreenSize, settings.glassesWindowSize);
  }
  gpu_.MakeCurrent(phone_->window().handle());
  // Stays false when vsync was asked for but could not be enabled.
  vsync_ = settings.vsync && gpu_.EnableVsync(true);
  if (!settings.vsync) gpu_.EnableVsync(false);

  InputSystem::Current().onBeforeUpdate += onBeforeInput_;
  // The layout pass comes first, so that a frame draws what it placed.
  loop.Service<LayoutSystem>();
  // The loop keeps this callback after the presenter is gone; the expired weak pointer then makes
  // it do nothing.
  loop.AddSystem(SystemStage::Render, [self = std::weak_ptr<Presenter*>(self_)] {
    if (const auto presenter = self.lock()) (*presenter)->Render();
  });
}

Presenter::~Presenter() {
  if (PlayerLoop::HasCurrent()) InputSystem::Current().onBeforeUpdate -= onBeforeInput_;
  self_.reset();
  // GPU resources go while their context is current, before the context itself.
  gpu_.MakeCurrent(nullptr);
  // The views go first, as they hold references to the textures and the renderer.
  glasses_.reset();
  phone_.reset();
  textures_.reset();
  ui_.reset();
}

void Presenter::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    const bool closed = event.type == SDL_QUIT ||
                        (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE);
    if (closed) {
      loop_.RequestQuit();
      continue;
    }
    // The glasses' view is offered each event first; the phone gets what it does not take.
    if (glasses_ && glasses_->Handle(event)) continue;
    phone_->Handle(event);
  }
  // Runs once the queue is empty, so the tilt covers all of this frame's motion.
  phone_->EndInputFrame();
  if (glasses_) glasses_->EndInputFrame();
}

void Presenter::Render() {
  gpu_.MakeCurrent(phone_->window().handle());
  textures_->Sweep();
  ui_->UpdateFonts();
  if (glasses_) {
    // One wait for the display a frame: the phone's swap waits, the glasses' does not.
    if (vsync_) gpu_.EnableVsync(false);
    glasses_->Present();
    gpu_.MakeCurrent(phone_->window().handle());
    if (vsync_) gpu_.EnableVsync(true);
  }
  phone_->Present();
}

}  // namespace engine
