/*
 * Walks the scene's objects and turns their images and texts into ImGui draw commands. Paint
 * gathers and sorts the overlay canvases, while PaintCanvas takes the one it is given; both then
 * gather and sort the tints and descend with PaintObject, which multiplies matrices on the way
 * down and clips children to masks. Both set list_ and box_ first, since the private methods read
 * them. Painting a text also tells the font atlas which characters and size it wants.
 */
#include "engine/present/CanvasPainter.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string_view>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/present/FontAtlas.h"
#include "engine/present/GpuTextures.h"
#include "engine/present/Letterbox.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

ImU32 ToImColor(const Color& color) { return ImGui::ColorConvertFloat4ToU32(ImVec4(color.r, color.g, color.b, color.a)); }

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The components the painter draws or clips with; all final, none of them selectable.
bool IsPaintedKind(const Component& component) {
  const std::type_info& type = typeid(component);
  return type == typeid(RectTransform) || type == typeid(Transform) || type == typeid(Image) || type == typeid(Text) ||
         type == typeid(RectMask2D);
}

// Visits the active scene's roots before the persistent scene's, so between canvases of equal
// sorting order the persistent ones are painted later, on top.
template <class Visit>
void ForEachRoot(Visit visit) {
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::persistentScene()}) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) visit(scene->GetRoot(i));
  }
}

template <class Visit>
void ForEachChild(const GameObject& object, Visit visit) {
  const Transform& transform = object.transform();
  for (std::size_t i = 0; i < transform.childCount(); ++i) visit(transform.GetChild(i).gameObject());
}

// Skips one UTF-8 character.
const char* NextCharacter(const char* at, const char* end) {
  // Steps over the lead byte, then over continuation bytes (10xxxxxx): for C3 A9 it moves two
  // bytes.
  do {
    ++at;
  } while (at < end && (static_cast<unsigned char>(*at) & 0xC0) == 0x80);
  return at;
}

// Calls visit(begin, end) for each line of the text: its paragraphs, each wrapped at the width.
template <class Visit>
int ForEachLine(std::string_view text, const ImFont& font, float scale, float wrapWidth, Visit visit) {
  int lines = 0;
  const char* at = text.data();
  const char* const end = text.data() + text.size();
  for (;;) {
    const char* paragraphEnd = std::find(at, end, '\n');
    // The body runs once even for an empty paragraph, so a blank line keeps its height: "a\n\nb"
    // gives three lines, and an empty text gives one.
    do {
      const char* lineEnd = font.CalcWordWrapPositionA(scale, at, paragraphEnd, wrapWidth);
      if (lineEnd <= at && at < paragraphEnd) lineEnd = NextCharacter(at, paragraphEnd);  // one glyph wider than the box
      // Trailing spaces are left out of the visible part, so that centred and right-aligned lines
      // are placed by their words.
      const char* visibleEnd = lineEnd;
      while (visibleEnd > at && visibleEnd[-1] == ' ') --visibleEnd;
      visit(at, visibleEnd);
      ++lines;
      // Continues after the break and swallows the spaces there, so a wrapped line starts at a
      // word. lineEnd is past at whenever characters remain, which is what ends the loop.
      at = lineEnd;
      while (at < paragraphEnd && *at == ' ') ++at;
    } while (at < paragraphEnd);
    if (paragraphEnd == end) return lines;
    at = paragraphEnd + 1;
  }
}

}  // namespace

void CanvasPainter::Paint(ImDrawList& list, const Letterbox& box) {
  list_ = &list;
  box_ = &box;
  canvases_.clear();
  ForEachRoot([this](GameObject& root) { CollectCanvases(root); });
  // sceneOrder is unique to each entry, so equal sorting orders still have a fixed order although
  // std::sort is not stable.
  std::sort(canvases_.begin(), canvases_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.sceneOrder < b.sceneOrder;
  });
  // Tints of all canvases are gathered before anything is painted, because a selectable may target
  // a graphic that is painted earlier than the selectable itself is reached.
  tints_.clear();
  for (const CanvasEntry& canvas : canvases_) CollectTints(*canvas.root);
  SortTints();
  for (const CanvasEntry& canvas : canvases_) {
    const Transform* parent = canvas.root->transform().parent();
    PaintObject(*canvas.root, parent != nullptr ? parent->localToWorldMatrix() : Matrix4x4(1));
  }
}

void CanvasPainter::PaintCanvas(ImDrawList& list, const Letterbox& box, GameObject& canvas, const Matrix4x4& toPaint) {
  list_ = &list;
  box_ = &box;
  tints_.clear();
  CollectTints(canvas);
  SortTints();
  PaintObject(canvas, toPaint);
}

void CanvasPainter::CollectCanvases(GameObject& object) {
  if (!object.activeSelf()) return;
  if (const auto* canvas = object.GetComponent<Canvas>()) {
    // A canvas's subtree is painted with it; world-space canvases belong to a 3D view.
    if (canvas->enabled() && canvas->renderMode == RenderMode::ScreenSpaceOverlay) {
      canvases_.push_back({canvas->sortingOrder, static_cast<int>(canvases_.size()), &object});
    }
    // Stops at a disabled or world-space canvas as well, so canvases nested below it are not
    // collected.
    return;
  }
  ForEachChild(object, [this](GameObject& child) { CollectCanvases(child); });
}

void CanvasPainter::CollectTints(GameObject& object) {
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) {
    // The painted kinds are final and never selectable; skipping them spares most of the casts.
    if (IsPaintedKind(*component)) continue;
    const auto* selectable = dynamic_cast<const Selectable*>(component.get());
    if (selectable == nullptr || !selectable->enabled()) continue;
    if (const Graphic* target = selectable->targetGraphic.TryGet()) tints_.push_back({target, selectable->fadedTintColor()});
  }
  ForEachChild(object, [this](GameObject& child) { CollectTints(child); });
}

void CanvasPainter::SortTints() {
  // The order by address has no meaning on screen; it must match the comparison of the binary
  // search in TintOf.
  std::sort(tints_.begin(), tints_.end(), [](const Tint& a, const Tint& b) { return a.graphic < b.graphic; });
}

Color CanvasPainter::TintOf(const Graphic& graphic) const {
  const auto found = std::lower_bound(tints_.begin(), tints_.end(), &graphic,
                                      [](const Tint& tint, const Graphic* key) { return tint.graphic < key; });
  // White leaves a colour unchanged in Multiply, so graphics without a selectable keep their own.
  return found != tints_.end() && found->graphic == &graphic ? found->color : Color{1, 1, 1, 1};
}

void CanvasPainter::PaintObject(GameObject& object, const Matrix4x4& parentToWorld) {
  if (!object.activeSelf()) return;
  const Transform& transform = object.transform();
  const Matrix4x4 toWorld =
      parentToWorld * glm::scale(glm::translate(Matrix4x4(1), transform.localPosition()) * glm::mat4_cast(transform.localRotation()),
                                 transform.localScale());
  // The rectangle is looked up in a pass of its own, so the order of the components does not
  // matter. An object without one paints nothing itself but still hands its matrix to its
  // children.
  const RectTransform* rect = nullptr;
  for (const auto& component : object.components()) {
    if (typeid(*component) == typeid(RectTransform)) rect = static_cast<const RectTransform*>(component.get());
  }
  bool masked = false;
  if (rect != nullptr) {
    const Quad quad = ToWindow(*rect, toWorld);
    // The length of the y column is the vertical scale gathered from all parents, whatever the
    // rotation: a parent scaled by 2 and a child by 0.5 give 1.
    const float worldScaleY = glm::length(Vector3(toWorld[1]));
    for (const auto& component : object.components()) {
      const std::type_info& type = typeid(*component);
      // Only these two types may reach PaintGraphic, which casts whatever is not a Text to Image.
      if (type == typeid(Image) || type == typeid(Text)) {
        const auto& graphic = static_cast<const Graphic&>(*component);
        if (graphic.enabled()) PaintGraphic(graphic, quad, worldScaleY);
      } else if (type == typeid(RectMask2D)) {
        masked = masked || static_cast<const RectMask2D&>(*component).enabled();
      }
    }
    // Pushed after the object's own graphics, so the mask clips the children alone. The flag
    // intersects with the clip in force, so a nested mask can only narrow it. The clip is the
    // upright box around the corners, even if the rectangle is rotated.
    if (masked) list_->PushClipRect(quad.min, quad.max, true);
  }
  ForEachChild(object, [&](GameObject& child) { PaintObject(child, toWorld); });
  if (masked) list_->PopClipRect();
}

void CanvasPainter::PaintGraphic(const Graphic& graphic, const Quad& quad, float worldScaleY) {
  if (typeid(graphic) == typeid(Text)) {
    const auto& text = static_cast<const Text&>(graphic);
    // Font size in pixels: size 42 at a letterbox scale of 0.5 and a world scale of 1 gives 21.
    const float pixelSize = text.fontSize * box_->scale() * worldScaleY;
    // Every text is noted, shown or not, so that a row scrolled into view finds its glyphs baked.
    if (!text.text.empty()) fonts_.Want(text.text, pixelSize);
    if (text.text.empty() || pixelSize < 1 || Culled(quad)) return;
    PaintText(text, quad, pixelSize, ToImColor(Multiply(graphic.color, TintOf(graphic))));
  } else if (!Culled(quad)) {
    PaintImage(static_cast<const Image&>(graphic), quad, ToImColor(Multiply(graphic.color, TintOf(graphic))));
  }
}

void CanvasPainter::PaintImage(const Image& image, const Quad& quad, ImU32 color) {
  const auto& p = quad.corners;
  // Without a texture (0) the quad is filled with the plain colour.
  if (const std::uint32_t texture = textures_.Get(image.texture)) {
    list_->AddImageQuad(reinterpret_cast<ImTextureID>(static_cast<std::intptr_t>(texture)), p[0], p[1], p[2], p[3],
                        ImVec2(0, 0), ImVec2(1, 0), ImVec2(1, 1), ImVec2(0, 1), color);
  } else {
    list_->AddQuadFilled(p[0], p[1], p[2], p[3], color);
  }
}

void CanvasPainter::PaintText(const Text& text, const Quad& quad, float pixelSize, ImU32 color) {
  const ImFont& font = fonts_.font();
  const float scale = pixelSize / font.FontSize;
  const float wrapWidth = std::max(1.0f, quad.max.x - quad.min.x);
  // This first pass only counts lines, since the height of the block is needed before its first
  // line can be placed. Both passes must use the same scale and width, or the count would not
  // match what is drawn.
  const int lines = ForEachLine(text.text, font, scale, wrapWidth, [](const char*, const char*) {});
  // The alignment counts through rows of three: value 5 is row 1, column 2, so middle and right.
  const int row = static_cast<int>(text.alignment) / 3;
  const int column = static_cast<int>(text.alignment) % 3;
  const float blockHeight = static_cast<float>(lines) * pixelSize;
  const float boxHeight = quad.max.y - quad.min.y;
  // The row takes 0, half or all of the free height: two lines of 20 in a box of 100 leave 60, so
  // the middle row starts 30 down. A block taller than its box gives a negative share and sticks
  // out.
  float y = quad.min.y + (boxHeight - blockHeight) * (static_cast<float>(row) * 0.5f);
  ForEachLine(text.text, font, scale, wrapWidth, [&](const char* begin, const char* end) {
    const float width = font.CalcTextSizeA(pixelSize, FLT_MAX, 0, begin, end).x;
    const float x = quad.min.x + (wrapWidth - width) * (static_cast<float>(column) * 0.5f);
    // Glyphs start on whole pixels to stay sharp, while y keeps its fraction so that rounding does
    // not add up over the lines.
    list_->AddText(&font, pixelSize, ImVec2(std::floor(x), std::floor(y)), color, begin, end);
    y += pixelSize;
  });
}

CanvasPainter::Quad CanvasPainter::ToWindow(const RectTransform& rect, const Matrix4x4& toWorld) const {
  const Rect local = rect.rect();
  // Canvas y grows upwards, so the top edge is y plus height.
  const Vector2 corners[4] = {{local.x, local.y + local.height},
                              {local.x + local.width, local.y + local.height},
                              {local.x + local.width, local.y},
                              {local.x, local.y}};
  Quad quad{};
  // Inverted extremes, so that the first corner replaces both.
  quad.min = ImVec2(FLT_MAX, FLT_MAX);
  quad.max = ImVec2(-FLT_MAX, -FLT_MAX);
  for (int i = 0; i < 4; ++i) {
    const Vector4 world = toWorld * Vector4(corners[i], 0, 1);
    const Vector2 pixel = box_->ToWindow({world.x, world.y});
    quad.corners[i] = ImVec2(pixel.x, pixel.y);
    quad.min = ImVec2(std::min(quad.min.x, pixel.x), std::min(quad.min.y, pixel.y));
    quad.max = ImVec2(std::max(quad.max.x, pixel.x), std::max(quad.max.y, pixel.y));
  }
  return quad;
}

bool CanvasPainter::Culled(const Quad& quad) const {
  // The current clip includes the masks pushed so far, so rows scrolled out of a RectMask2D are
  // skipped too. Rectangles that only touch the clip's edge still count as visible.
  const ImVec2 clipMin = list_->GetClipRectMin();
  const ImVec2 clipMax = list_->GetClipRectMax();
  return quad.max.x < clipMin.x || quad.min.x > clipMax.x || quad.max.y < clipMin.y || quad.min.y > clipMax.y;
}

}  // namespace engine
