#pragma once
// Draws the world-space canvases into a 3D view: each is painted with the canvas painter into a
// texture of its own (the box of its visible graphics, a pixel a canvas unit up to a limit), then
// drawn as a quad at its transform, depth-tested against the scene. The textures are kept per
// canvas and freed when it goes.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/present/CanvasPainter.h"
#include "engine/present/GpuMeshes.h"
#include "engine/render/Mesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace engine {

class GameObject;
class SceneShader;
class UiRenderer;

class WorldCanvasRenderer {
 public:
  WorldCanvasRenderer(const SceneShader& shader, GpuMeshes& meshes, UiRenderer& ui, GpuTextures& textures);
  // Frees the canvases' textures; the GL context must be current.
  ~WorldCanvasRenderer();
  WorldCanvasRenderer(const WorldCanvasRenderer&) = delete;
  WorldCanvasRenderer& operator=(const WorldCanvasRenderer&) = delete;

  // Paints every shown world-space canvas into its texture; before the view's own drawing, as it
  // binds framebuffers of its own.
  void Paint();
  // Draws the painted canvases into the bound framebuffer.
  void Draw(const Matrix4x4& viewProjection);

 private:
  struct Target {
    Ref<Canvas> canvas;
    std::uint32_t framebuffer = 0;
    std::uint32_t texture = 0;
    Vector2 pixelSize{0, 0};
    Rect extent;        // in the canvas object's own units
    bool shown = false;  // painted this frame
  };

  void Collect(GameObject& object);
  // The box of the canvas's visible graphics in its own units; none when it shows nothing.
  std::optional<Rect> Extent(GameObject& canvas) const;
  void PaintTarget(Target& target, GameObject& canvas, const Rect& extent);
  static void Resize(Target& target, Vector2 pixelSize);
  static void Free(Target& target);

  const SceneShader& shader_;
  GpuMeshes& meshes_;
  UiRenderer& ui_;
  CanvasPainter painter_;
  std::shared_ptr<Mesh> quad_;
  std::vector<Canvas*> canvases_;
  std::unordered_map<const Canvas*, Target> targets_;
};

}  // namespace engine
