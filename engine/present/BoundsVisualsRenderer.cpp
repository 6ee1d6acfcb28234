/*
 * Draws each active BoundsControl as twelve box edges and eight handle cubes. Draw sets up the
 * shader and GL state once, then visits the scene's objects and passes each control to
 * DrawControl. That takes the handles from CollectHandles, streams their positions into one line
 * buffer and draws a cube at each. The handle and line lists are members refilled for every
 * control, so their storage is reused. Construction, drawing and destruction all need a current GL
 * context.
 */
#include "engine/present/BoundsVisualsRenderer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/present/Gl.h"
#include "engine/present/SceneShader.h"

namespace engine {
namespace {

constexpr Vector4 boxColor{0.35f, 0.75f, 1.0f, 1};
constexpr Vector4 handleColor{0.9f, 0.95f, 1.0f, 1};
constexpr Vector4 highlightColor{1.0f, 0.75f, 0.1f, 1};

// A cube from -0.5 to 0.5.
std::shared_ptr<Mesh> UnitCube() {
  auto cube = std::make_shared<Mesh>();
  cube->name = "BoundsHandle";
  for (int corner = 0; corner < 8; ++corner) {
    // Bits 0, 1 and 2 of the number choose the side in x, y and z: corner 5 is (0.5, -0.5, 0.5).
    cube->vertices.push_back({corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f, corner & 4 ? 0.5f : -0.5f});
  }
  // Drawn with both faces, so the winding of these does not matter.
  cube->subMeshes = {{0, 1, 3, 0, 3, 2, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4, 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 3, 7, 1, 7, 5}};
  cube->RecalculateBounds();
  return cube;
}

}  // namespace

void BoundsVisualsRenderer::CollectHandles(const BoundsControl& control, std::vector<GameObject*>& handles) {
  // Cleared before the early return, so that a control without visuals does not inherit the
  // previous one's handles.
  handles.clear();
  const GameObject* visuals = control.visuals();
  if (visuals == nullptr || !visuals->activeSelf()) return;
  const Transform& root = visuals->transform();
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    GameObject& handle = root.GetChild(i).gameObject();
    if (handle.activeSelf()) handles.push_back(&handle);
  }
}

BoundsVisualsRenderer::BoundsVisualsRenderer(const SceneShader& shader, GpuMeshes& meshes)
    : shader_(shader), meshes_(meshes), cube_(UnitCube()) {
  glGenVertexArrays(1, &lineArray_);
  glBindVertexArray(lineArray_);
  glGenBuffers(1, &lineBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  // Room for 12 edges of two points each; DrawControl overwrites the contents for each control.
  glBufferData(GL_ARRAY_BUFFER, sizeof(Vector3) * 24, nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  // Records the buffer bound at this moment in the vertex array, so the buffer must be bound
  // first.
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vector3), nullptr);
  glBindVertexArray(0);
}

BoundsVisualsRenderer::~BoundsVisualsRenderer() {
  glDeleteBuffers(1, &lineBuffer_);
  glDeleteVertexArrays(1, &lineArray_);
}

void BoundsVisualsRenderer::Draw(const Matrix4x4& viewProjection, const Vector3& eye, const GameObject* highlighted) {
  shader_.Use();
  shader_.SetViewProjection(viewProjection);
  shader_.SetBones({});
  shader_.SetHasNormals(false);
  glEnable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  // One captured reference keeps the visitor within std::function's own storage: no allocation.
  const auto visit = [&](GameObject& object) {
    const auto* control = object.GetComponent<BoundsControl>();
    if (control != nullptr && control->isActiveAndEnabled()) DrawControl(*control, eye, highlighted);
    return true;
  };
  SceneManager::ForEachGameObject(false, [&visit](GameObject& object) { return visit(object); });
  glBindVertexArray(0);
}

void BoundsVisualsRenderer::DrawControl(const BoundsControl& control, const Vector3& eye, const GameObject* highlighted) {
  CollectHandles(control, handles_);
  // The edges below are found by handle index, so a single inactive handle leaves the whole
  // control undrawn.
  if (handles_.size() != 8) return;
  lines_.clear();
  for (int a = 0; a < 8; ++a) {
    // Handles whose indices differ in one bit are joined, which relies on the order of the
    // children. Going only from a clear bit to a set one takes each edge once: 0 gives 0-1, 0-2
    // and 0-4, while 7 gives none.
    for (int bit = 1; bit < 8; bit <<= 1) {
      if ((a & bit) != 0) continue;
      lines_.push_back(handles_[static_cast<std::size_t>(a)]->transform().position());
      lines_.push_back(handles_[static_cast<std::size_t>(a | bit)]->transform().position());
    }
  }
  // The line points are in world space already.
  shader_.SetModel(Matrix4x4(1));
  shader_.SetSurface(boxColor, 0, false);
  glBindVertexArray(lineArray_);
  // The vertex array does not hold the GL_ARRAY_BUFFER binding, which glBufferSubData writes
  // through.
  glBindBuffer(GL_ARRAY_BUFFER, lineBuffer_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(lines_.size() * sizeof(Vector3)), lines_.data());
  glDrawArrays(GL_LINES, 0, static_cast<int>(lines_.size()));

  const GpuMeshes::Buffers* cube = meshes_.Get(cube_);
  glBindVertexArray(cube->vertexArray);
  for (const GameObject* handle : handles_) {
    const Vector3 at = handle->transform().position();
    // Growing with the distance to the eye keeps a handle about the same size on screen under
    // perspective: twice as far, twice the side.
    const float side = handleSize * glm::length(at - eye);
    shader_.SetModel(glm::scale(glm::translate(Matrix4x4(1), at), Vector3(side)));
    shader_.SetSurface(handle == highlighted ? highlightColor : handleColor, 0, false);
    glDrawElements(GL_TRIANGLES, cube->subMeshes.front().indexCount, GL_UNSIGNED_INT, nullptr);
  }
}

}  // namespace engine
