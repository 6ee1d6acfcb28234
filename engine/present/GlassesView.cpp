/*
 * Draws the camera's picture into a window and passes that window's events on to the input. View
 * joins the camera to the letterboxed area, and both Draw and Handle ask it anew, so a press lands
 * on what the picture shows there. Present and Capture each run Draw first, then either swap the
 * back buffer or read it back.
 */
#include "engine/present/GlassesView.h"

#include <SDL.h>

#include "engine/present/Gl.h"
#include "engine/present/GpuContext.h"
#include "engine/present/Letterbox.h"
#include "engine/render/Camera.h"
#include "engine/xr/XROrigin.h"

namespace engine {
namespace {

// The window an event belongs to; 0 for one of no window.
std::uint32_t WindowOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEWHEEL: return event.wheel.windowID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: return event.tfinger.windowID;
    default: return 0;
  }
}

}  // namespace

// Members are built in the order they are declared, so the shader, the meshes and the textures
// must stay declared before the renderers that are given them.
GlassesView::GlassesView(const GpuContext& gpu, UiRenderer& ui, GpuTextures& uiTextures, Vector2 screenSize,
                         Vector2 windowSize)
    : gpu_(gpu),
      screenSize_(screenSize),
      window_("Glasses", windowSize),
      scene_(shader_, meshes_, materialTextures_),
      canvases_(shader_, meshes_, ui, uiTextures),
      bounds_(shader_, meshes_) {}

// An XR camera that is disabled or inactive counts as none. The result can still be null, which
// the callers have to expect.
Camera* GlassesView::FindCamera() {
  if (Camera* camera = XROrigin::FindCamera(false).TryGet(); camera != nullptr && camera->isActiveAndEnabled()) return camera;
  return Camera::main();
}

std::optional<CameraView> GlassesView::View() const {
  const Camera* camera = FindCamera();
  if (camera == nullptr) return std::nullopt;
  const Letterbox box(screenSize_, window_.drawableSize());
  return CameraView(*camera, box.origin(), screenSize_ * box.scale());
}

void GlassesView::Draw() {
  meshes_.Sweep();
  materialTextures_.Sweep();
  canvases_.Paint();
  gpu_.MakeCurrent(window_.handle());
  const Vector2 size = window_.drawableSize();
  glViewport(0, 0, static_cast<int>(size.x), static_cast<int>(size.y));
  // Clearing obeys the scissor box, so it has to be off for the black to reach the bars around the
  // picture.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const auto view = View();
  // Without a camera the window stays black.
  if (!view) return;
  // GL counts viewport rows from the foot of the window.
  const Vector2 origin = view->viewportOrigin();
  const Vector2 extent = view->viewportSize();
  // The view's origin is counted from the top: in a window 600 high, a picture 500 high starting
  // at 20 has its foot at 600 - 20 - 500 = 80.
  const int x = static_cast<int>(origin.x), y = static_cast<int>(size.y - origin.y - extent.y);
  glViewport(x, y, static_cast<int>(extent.x), static_cast<int>(extent.y));
  // The viewport does not limit glClear, so the scissor box keeps the background colour out of the
  // bars.
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, static_cast<int>(extent.x), static_cast<int>(extent.y));
  glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
  glClear(GL_COLOR_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  scene_.Draw(view->viewProjection(), view->eye());
  bounds_.Draw(view->viewProjection(), view->eye(), input_.hoveredHandle());
  canvases_.Draw(view->viewProjection());
  // Leaves this state off for whatever draws next, as the context is shared between windows.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glUseProgram(0);
}

void GlassesView::Present() {
  Draw();
  window_.Swap();
}

Screenshot GlassesView::Capture() {
  Draw();
  return window_.ReadPixels();
}

bool GlassesView::Handle(const SDL_Event& event) {
  if (WindowOf(event) != window_.id()) return false;
  input_.Handle(event, View(), FindCamera(), window_.size(), window_.drawableSize());
  return event.type != SDL_KEYDOWN && event.type != SDL_KEYUP;
}

}  // namespace engine
