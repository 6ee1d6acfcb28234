/*
 * Shows UI canvases inside the 3D scene in two steps. Paint drops the targets of canvases that are
 * gone, collects the active world-space ones, measures each and paints it into a texture kept in
 * targets_. Draw then stretches one shared unit quad over the measured box of each target marked
 * as shown. Paint therefore has to run first, and one Paint can serve several Draw calls with
 * different view projections. Both need the GL context current.
 */
#include "engine/present/WorldCanvasRenderer.h"

#include <algorithm>
#include <cfloat>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/present/Gl.h"
#include "engine/present/Letterbox.h"
#include "engine/present/SceneShader.h"
#include "engine/present/UiRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// The largest side of a canvas's texture, in pixels.
constexpr float maxTextureSide = 2048;

// The unit square in the canvas's plane; v runs down, as the painted texture's rows do.
std::shared_ptr<Mesh> UnitQuad() {
  // One corner sits at the origin, so Draw can scale the square to a box's size and then shift it
  // to the box's lower corner.
  auto quad = std::make_shared<Mesh>();
  quad->name = "WorldCanvasQuad";
  quad->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  quad->uv = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  quad->subMeshes = {{0, 1, 2, 0, 2, 3}};
  quad->RecalculateBounds();
  return quad;
}

bool ShowsGraphic(const GameObject& object) {
  for (const auto& owned : object.components()) {
    const Component& component = *owned;
    // typeid compares the exact class, so a class derived from Image or Text does not count as a
    // visible graphic here.
    const std::type_info& type = typeid(component);
    if ((type == typeid(Image) || type == typeid(Text)) && static_cast<const Graphic&>(component).enabled()) return true;
  }
  return false;
}

template <class Visit>
void ForEachActive(GameObject& object, Visit& visit) {
  // An inactive object cuts off its whole subtree, whatever its children's own flags say.
  if (!object.activeSelf()) return;
  visit(object);
  const Transform& transform = object.transform();
  for (std::size_t i = 0; i < transform.childCount(); ++i) ForEachActive(transform.GetChild(i).gameObject(), visit);
}

}  // namespace

WorldCanvasRenderer::WorldCanvasRenderer(const SceneShader& shader, GpuMeshes& meshes, UiRenderer& ui, GpuTextures& textures)
    : shader_(shader), meshes_(meshes), ui_(ui), painter_(ui.fonts(), textures), quad_(UnitQuad()) {}

WorldCanvasRenderer::~WorldCanvasRenderer() {
  for (auto& [key, target] : targets_) Free(target);
}

void WorldCanvasRenderer::Paint() {
  // The keys are bare addresses, so a dead canvas's entry has to go before a new canvas at the
  // same address looks itself up. erase returns the next entry, so only kept entries advance the
  // iterator.
  for (auto at = targets_.begin(); at != targets_.end();) {
    if (at->second.canvas) {
      ++at;
      continue;
    }
    Free(at->second);
    at = targets_.erase(at);
  }
  // A canvas that is inactive, disabled or empty this time keeps its texture but is not drawn,
  // because only PaintTarget sets the flag again.
  for (auto& [key, target] : targets_) target.shown = false;
  canvases_.clear();
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::persistentScene()}) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) Collect(scene->GetRoot(i));
  }
  for (Canvas* canvas : canvases_) {
    const auto extent = Extent(canvas->gameObject());
    if (!extent) continue;
    Target& target = targets_[canvas];
    target.canvas = Ref<Canvas>(*canvas);
    PaintTarget(target, canvas->gameObject(), *extent);
  }
}

void WorldCanvasRenderer::Collect(GameObject& object) {
  if (!object.activeSelf()) return;
  if (auto* canvas = object.GetComponent<Canvas>()) {
    if (canvas->enabled() && canvas->renderMode == RenderMode::WorldSpace) canvases_.push_back(canvas);
    // The walk ends at a canvas of any mode, even a disabled one, so canvases nested below it get
    // no target of their own.
    return;
  }
  const Transform& transform = object.transform();
  for (std::size_t i = 0; i < transform.childCount(); ++i) Collect(transform.GetChild(i).gameObject());
}

std::optional<Rect> WorldCanvasRenderer::Extent(GameObject& canvas) const {
  const Matrix4x4 toCanvas = canvas.transform().worldToLocalMatrix();
  // The box starts inside out, so the first corner sets both ends. If no graphic is visible it
  // stays that way and fails the size test at the end.
  Vector2 lo(FLT_MAX, FLT_MAX), hi(-FLT_MAX, -FLT_MAX);
  auto grow = [&](GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (rect == nullptr || !ShowsGraphic(object)) return;
    const Rect local = rect->rect();
    const Matrix4x4 toCanvasUnits = toCanvas * object.transform().localToWorldMatrix();
    // All four corners are needed because a rotated child is no longer aligned with the canvas: a
    // 100 by 100 child turned by 45 degrees spans about 141 units each way.
    for (const Vector2 corner : {Vector2(local.x, local.y), Vector2(local.x + local.width, local.y + local.height),
                                 Vector2(local.x, local.y + local.height), Vector2(local.x + local.width, local.y)}) {
      const Vector2 at = Vector2(toCanvasUnits * Vector4(corner, 0, 1));
      lo = glm::min(lo, at);
      hi = glm::max(hi, at);
    }
  };
  ForEachActive(canvas, grow);
  // A box without width or height also counts as nothing to show, which keeps the division in
  // PaintTarget away from zero.
  if (!(hi.x > lo.x && hi.y > lo.y)) return std::nullopt;
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void WorldCanvasRenderer::PaintTarget(Target& target, GameObject& canvas, const Rect& extent) {
  // The scale never exceeds 1. A 4096 by 1024 box gets 2048 / 4096 = 0.5 and a 2048 by 512
  // texture, while a 300 by 200 box keeps its size. The floor of one pixel below covers thin boxes
  // whose short side rounds to 0.
  const float pixelsPerUnit = std::min(1.0f, maxTextureSide / std::max(extent.width, extent.height));
  const Vector2 pixelSize = glm::max(glm::round(Vector2(extent.width, extent.height) * pixelsPerUnit), Vector2(1, 1));
  if (target.framebuffer == 0 || target.pixelSize != pixelSize) Resize(target, pixelSize);
  target.extent = extent;
  target.shown = true;

  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(0, 0, static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y));
  // Cleared to fully transparent, so the scene shows through wherever the canvas paints nothing.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  const Transform* parent = canvas.transform().parent();
  const Matrix4x4 parentToWorld = parent != nullptr ? parent->localToWorldMatrix() : Matrix4x4(1);
  // Read from the right: from the space of the canvas's parent to the world, into the canvas's own
  // units, then shifted so that the box's lower corner lands on zero. A box starting at (-50, -20)
  // is moved by (50, 20).
  const Matrix4x4 toPaint = glm::translate(Matrix4x4(1), Vector3(-extent.x, -extent.y, 0)) *
                            canvas.transform().worldToLocalMatrix() * parentToWorld;
  const Letterbox box({extent.width, extent.height}, pixelSize);
  painter_.PaintCanvas(ui_.BeginPaint(pixelSize), box, canvas, toPaint);
  ui_.EndPaint();
  // Binds the default framebuffer rather than the one bound before, and leaves the viewport at the
  // texture's size, so the view has to set its own before drawing.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldCanvasRenderer::Draw(const Matrix4x4& viewProjection) {
  const GpuMeshes::Buffers* quad = meshes_.Get(quad_);
  shader_.Use();
  shader_.SetViewProjection(viewProjection);
  shader_.SetBones({});
  shader_.SetHasNormals(false);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);  // a panel seen from behind still shows
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // the painted texture's colours are premultiplied
  glBindVertexArray(quad->vertexArray);
  for (const auto& [key, target] : targets_) {
    if (!target.shown) continue;
    // Scales the unit square, shifts it, then applies the canvas's transform. For a box at (-50,
    // -20) sized 100 by 40, corner (1, 1) becomes (50, 20) in canvas units. The canvases found by
    // Paint must still be alive here.
    const Matrix4x4 model = target.canvas->transform().localToWorldMatrix() *
                            glm::scale(glm::translate(Matrix4x4(1), Vector3(target.extent.x, target.extent.y, 0)),
                                       Vector3(target.extent.width, target.extent.height, 1));
    shader_.SetModel(model);
    shader_.SetSurface({1, 1, 1, 1}, target.texture, false);
    glDrawElements(GL_TRIANGLES, quad->subMeshes.front().indexCount, GL_UNSIGNED_INT, nullptr);
  }
  glBindVertexArray(0);
  // Blending goes off again, but depth testing stays on and face culling stays off for whatever is
  // drawn next.
  glDisable(GL_BLEND);
}

void WorldCanvasRenderer::Resize(Target& target, Vector2 pixelSize) {
  Free(target);
  target.pixelSize = pixelSize;
  glGenTextures(1, &target.texture);
  glBindTexture(GL_TEXTURE_2D, target.texture);
  // The default minifying filter expects mipmaps; with level 0 alone the texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Null data only reserves storage; PaintTarget clears it before painting.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<int>(pixelSize.x), static_cast<int>(pixelSize.y), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WorldCanvasRenderer::Free(Target& target) {
  if (target.framebuffer != 0) glDeleteFramebuffers(1, &target.framebuffer);
  if (target.texture != 0) glDeleteTextures(1, &target.texture);
  // Zeroed names make a repeated call do nothing and tell PaintTarget that the target must be
  // allocated again.
  target.framebuffer = 0;
  target.texture = 0;
}

}  // namespace engine
