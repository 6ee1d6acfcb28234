#pragma once
// Paints the canvases drawn over a view's screen: every active overlay canvas, in sorting order
// then scene order, each of its active objects depth first, parents under children. An Image is
// its colour (its texture tinted by it), a Text its lines wrapped and aligned in its rectangle at
// its size, a selectable's target graphic tinted by the widget's state as it fades; a RectMask2D
// clips its descendants. Nothing is allocated once the vectors have grown to the scene.

#include <vector>

#include <imgui.h>

#include "engine/math/Vector.h"
#include "engine/ui/Color.h"

namespace engine {

class FontAtlas;
class GameObject;
class Graphic;
class GpuTextures;
class Image;
class Letterbox;
class RectTransform;
class Text;

class CanvasPainter {
 public:
  CanvasPainter(FontAtlas& fonts, GpuTextures& textures) : fonts_(fonts), textures_(textures) {}

  // Paints into the draw list, canvas units mapped to its pixels by the letterbox.
  void Paint(ImDrawList& list, const Letterbox& box);
  // Paints one canvas's tree alone (a world-space one into its texture): toPaint takes a point from
  // the space of the canvas object's parent to the letterbox's canvas units.
  void PaintCanvas(ImDrawList& list, const Letterbox& box, GameObject& canvas, const Matrix4x4& toPaint);

 private:
  struct CanvasEntry {
    int sortingOrder;
    int sceneOrder;
    GameObject* root;
  };
  struct Tint {
    const Graphic* graphic;
    Color color;
  };
  // The rectangle's corners in window pixels, upper-left first, clockwise on screen.
  struct Quad {
    ImVec2 corners[4];
    ImVec2 min;
    ImVec2 max;
  };

  void CollectCanvases(GameObject& object);
  void CollectTints(GameObject& object);
  void SortTints();
  // world is the object's parent's local-to-world matrix, carried down so that each object costs
  // one matrix product rather than a walk up the tree.
  void PaintObject(GameObject& object, const Matrix4x4& parentToWorld);
  void PaintGraphic(const Graphic& graphic, const Quad& quad, float worldScaleY);
  void PaintImage(const Image& image, const Quad& quad, ImU32 color);
  void PaintText(const Text& text, const Quad& quad, float pixelSize, ImU32 color);
  Quad ToWindow(const RectTransform& rect, const Matrix4x4& toWorld) const;
  bool Culled(const Quad& quad) const;
  Color TintOf(const Graphic& graphic) const;

  FontAtlas& fonts_;
  GpuTextures& textures_;
  ImDrawList* list_ = nullptr;
  const Letterbox* box_ = nullptr;
  std::vector<CanvasEntry> canvases_;
  std::vector<Tint> tints_;  // sorted by graphic, for lookups while painting
};

}  // namespace engine
