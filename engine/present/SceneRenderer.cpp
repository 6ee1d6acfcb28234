/*
 * Walks the active and the persistent scene, sorts every sub-mesh into an opaque or a translucent
 * list, and draws the two lists with different depth and blend state. Collect fetches the GPU
 * buffers and picks the material; DrawItem sets the shader's per-item state and issues the call.
 * Items hold bare pointers to renderers, buffers and materials, so they are good only within one
 * Draw, which starts by clearing both lists.
 */
#include "engine/present/SceneRenderer.h"

#include <algorithm>
#include <typeinfo>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/present/Gl.h"
#include "engine/present/SceneShader.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {
namespace {

// What a sub-mesh without a material of its own is drawn in.
const Material& DefaultMaterial() {
  static const Material material{"Default", {0.8f, 0.8f, 0.8f, 1}, nullptr, false};
  return material;
}

// Compares exact types, so a class derived from either renderer yields nullptr and is not drawn.
// Collect's and DrawItem's static casts rely on this check.
const std::shared_ptr<const Mesh>* MeshOf(const Component& component) {
  const std::type_info& type = typeid(component);
  if (type == typeid(MeshRenderer)) return &static_cast<const MeshRenderer&>(component).mesh;
  if (type == typeid(SkinnedMeshRenderer)) return &static_cast<const SkinnedMeshRenderer&>(component).sharedMesh;
  return nullptr;
}

}  // namespace

void SceneRenderer::Draw(const Matrix4x4& viewProjection, const Vector3& eye) {
  opaque_.clear();
  translucent_.clear();
  for (Scene* scene : {&SceneManager::GetActiveScene(), &SceneManager::persistentScene()}) {
    for (std::size_t i = 0; i < scene->rootCount(); ++i) Collect(scene->GetRoot(i), eye);
  }
  // Sub-meshes of one renderer share a distance, and std::sort leaves the order of equals open.
  std::sort(translucent_.begin(), translucent_.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

  shader_.Use();
  shader_.SetViewProjection(viewProjection);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glFrontFace(GL_CW);  // the engine's front faces wind clockwise as the viewer sees them
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  for (const Item& item : opaque_) DrawItem(item);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Translucent surfaces are still tested against the opaque depth, but do not write their own, so
  // one cannot hide another.
  glDepthMask(GL_FALSE);
  for (const Item& item : translucent_) DrawItem(item);
  // glClear obeys this mask too; left off, the next depth clear would do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

void SceneRenderer::Collect(GameObject& object, const Vector3& eye) {
  // An inactive object hides its whole subtree, as the children are reached only from here.
  if (!object.activeSelf()) return;
  for (const auto& component : object.components()) {
    const auto* mesh = MeshOf(*component);
    if (mesh == nullptr) continue;
    const GpuMeshes::Buffers* buffers = meshes_.Get(*mesh);
    if (buffers == nullptr) continue;
    const auto& renderer = static_cast<const Renderer&>(*component);
    const float distance = glm::length(renderer.bounds().center - eye);
    for (std::size_t i = 0; i < buffers->subMeshes.size(); ++i) {
      // With three sub-meshes and two materials, sub-mesh 2 gets the default, as does an empty
      // slot.
      const Material* material = i < renderer.sharedMaterials.size() ? renderer.sharedMaterials[i].get() : nullptr;
      if (material == nullptr) material = &DefaultMaterial();
      // Get comes first: it uploads the texture, which IsTranslucent needs, and a non-zero name
      // shows that mainTexture may be dereferenced.
      const bool textured = textures_.Get(material->mainTexture) != 0;
      const bool translucent = material->color.a < 1 || (textured && textures_.IsTranslucent(*material->mainTexture));
      (translucent ? translucent_ : opaque_).push_back({&renderer, buffers, material, static_cast<int>(i), distance});
    }
  }
  const Transform& transform = object.transform();
  for (std::size_t i = 0; i < transform.childCount(); ++i) Collect(transform.GetChild(i).gameObject(), eye);
}

void SceneRenderer::DrawItem(const Item& item) {
  const GpuMeshes::Range& range = item.buffers->subMeshes[static_cast<std::size_t>(item.subMesh)];
  if (range.indexCount == 0) return;
  bones_.clear();
  if (item.buffers->skinned && typeid(*item.renderer) == typeid(SkinnedMeshRenderer)) {
    static_cast<const SkinnedMeshRenderer&>(*item.renderer).GetSkinningMatrices(bones_);
  }
  // Passed even when empty: uniforms keep their values between draws, so a rigid mesh would
  // otherwise inherit the last one's skinning.
  shader_.SetBones(bones_);
  shader_.SetModel(item.renderer->transform().localToWorldMatrix());
  shader_.SetSurface(item.material->color, textures_.Get(item.material->mainTexture), true);
  shader_.SetHasNormals(item.buffers->hasNormals);
  if (item.material->doubleSided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  glBindVertexArray(item.buffers->vertexArray);
  // The offset is in bytes: a range starting at index 300 begins at 300 * 4 = 1200.
  glDrawElements(GL_TRIANGLES, range.indexCount, GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
}

}  // namespace engine
