#pragma once
// The glasses' view: its window, showing the scene from the XR camera (the XR origin's, else the
// main camera) at its field of view, letterboxed with the glasses' aspect kept; the meshes lit and
// textured, the bounds controls' visuals, the world-space canvases; and the window's input handed
// to the head and the hands.

#include <optional>

#include "engine/math/Vector.h"
#include "engine/present/BoundsVisualsRenderer.h"
#include "engine/present/CameraView.h"
#include "engine/present/GlassesInput.h"
#include "engine/present/GpuMeshes.h"
#include "engine/present/GpuTextures.h"
#include "engine/present/SceneRenderer.h"
#include "engine/present/SceneShader.h"
#include "engine/present/Screenshot.h"
#include "engine/present/ViewWindow.h"
#include "engine/present/WorldCanvasRenderer.h"

union SDL_Event;

namespace engine {

class Camera;
class GpuContext;
class UiRenderer;

class GlassesView {
 public:
  // The colour where nothing is drawn, inside the glasses' picture.
  static constexpr Vector4 clearColor{0.08f, 0.09f, 0.11f, 1};

  // screenSize gives the glasses' aspect, windowSize the window's first size in pixels. Needs the
  // GL context current.
  GlassesView(const GpuContext& gpu, UiRenderer& ui, GpuTextures& uiTextures, Vector2 screenSize, Vector2 windowSize);

  ViewWindow& window() { return window_; }
  GpuMeshes& meshes() { return meshes_; }
  // The camera the glasses show, if the scene has one.
  static Camera* FindCamera();
  // How that camera sees the window now; none without a camera.
  std::optional<CameraView> View() const;

  // Draws the scene as it stands into the window's back buffer.
  void Draw();
  // Draws, then shows the frame.
  void Present();
  // Draws the scene as it stands and reads the frame back, without showing it.
  Screenshot Capture();

  // Takes an event of this window; false for one it leaves to the other views (another window's,
  // and keys, which the touch sensor's simulation hears from any window).
  bool Handle(const SDL_Event& event);
  void EndInputFrame() { input_.EndFrame(FindCamera()); }

 private:
  const GpuContext& gpu_;
  Vector2 screenSize_;
  ViewWindow window_;
  SceneShader shader_;
  GpuMeshes meshes_;
  GpuTextures materialTextures_{GpuTextures::Usage::Material};
  SceneRenderer scene_;
  WorldCanvasRenderer canvases_;
  BoundsVisualsRenderer bounds_;
  GlassesInput input_;
};

}  // namespace engine
