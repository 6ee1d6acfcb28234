/*
 * Creates the OpenGL context on a hidden one-pixel window and binds it to whichever window is to
 * be drawn.
 */
#include "engine/present/GpuContext.h"

#include <SDL.h>

#include <string>

#include "engine/present/PresentException.h"

namespace engine {

GpuContext::GpuContext() {
  // SDL reads these attributes when a window or context is created, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  hidden_ = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (hidden_ == nullptr) throw PresentException(std::string("cannot open an OpenGL window (") + SDL_GetError() + ")");
  context_ = SDL_GL_CreateContext(hidden_);
  if (context_ == nullptr) {
    // The message is copied first, since destroying the window may replace SDL's error text. The
    // destructor does not run when a constructor throws, so the window is closed here.
    const std::string why = SDL_GetError();
    SDL_DestroyWindow(hidden_);
    throw PresentException("the graphics driver gives no OpenGL 3.3 core context (" + why + ")");
  }
}

GpuContext::~GpuContext() {
  SDL_GL_MakeCurrent(hidden_, nullptr);
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(hidden_);
}

void GpuContext::MakeCurrent(SDL_Window* window) const { SDL_GL_MakeCurrent(window != nullptr ? window : hidden_, context_); }

// The swap interval belongs to the current context, so one must be current.
bool GpuContext::EnableVsync(bool on) const { return SDL_GL_SetSwapInterval(on ? 1 : 0) == 0; }

}  // namespace engine
