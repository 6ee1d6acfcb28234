#include "engine/present/VideoSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/present/PresentException.h"

namespace engine {

VideoSystem::VideoSystem() {
  // Only a windowing system is a display here: SDL's frame-buffer console or dummy drivers would
  // take the machine's screen or show nothing, unless the user asks for one. Wayland is tried only
  // where a compositor says it runs, so that its library prints nothing on machines without one.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11");
  }
  // The player paces itself and keeps running when the desktop sleeps the screen.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw PresentException(std::string("no display to open a window on (") + SDL_GetError() + ")");
  }
}

VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace engine
