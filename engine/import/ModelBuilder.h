#pragma once
// Turns a converted model into scene objects on the main thread: a root named after the file,
// hidden and marked with a LoadedModel, with one object a node of the file below it, a renderer for each node with a
// mesh (a SkinnedMeshRenderer, its bones the nodes of the skin, for a mesh that bones move) and an Animation with the
// clips; then, as a second step, the renderers' materials.

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/import/AssetLoaderContext.h"
#include "engine/import/ImportedModel.h"
#include "engine/render/Renderer.h"

namespace engine {

class GameObject;
class SkinnedMeshRenderer;

class ModelBuilder {
 public:
  // Each renderer made, with the index of its mesh entry.
  using Renderers = std::vector<std::pair<Ref<Renderer>, int>>;

  // The hidden root, under the context's wrapper object or at the active scene's root.
  static GameObject& CreateObjects(const ImportedModel& model, const AssetLoaderContext& context, Renderers& renderers);
  // Gives every renderer still there the materials of its sub-meshes.
  static void AssignMaterials(const ImportedModel& model, const Renderers& renderers);

 private:
  // The mesh with its skin's weights and bind poses, as a skinned renderer draws it.
  static std::shared_ptr<const Mesh> SkinnedMesh(const ImportedModel::MeshEntry& entry);
  // Points the renderer at the objects of its skin's bones; a bone without a node stays absent,
  // and the renderer then keeps its bind pose.
  static void BindBones(SkinnedMeshRenderer& renderer, const ImportedModel::Skin& skin, const std::vector<GameObject*>& made);
};

}  // namespace engine
