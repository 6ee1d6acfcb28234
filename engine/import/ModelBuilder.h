#pragma once
// Turns a converted model into scene objects on the main thread: a root named after the file,
// hidden and marked with a LoadedModel, with one object a node of the file below it, a renderer for each node with a
// mesh and an Animation with the clips; then, as a second step, the renderers' materials.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/import/AssetLoaderContext.h"
#include "engine/import/ImportedModel.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

class GameObject;

class ModelBuilder {
 public:
  // Each renderer made, with the index of its mesh entry.
  using Renderers = std::vector<std::pair<Ref<MeshRenderer>, int>>;

  // The hidden root, under the context's wrapper object or at the active scene's root.
  static GameObject& CreateObjects(const ImportedModel& model, const AssetLoaderContext& context, Renderers& renderers);
  // Gives every renderer still there the materials of its sub-meshes.
  static void AssignMaterials(const ImportedModel& model, const Renderers& renderers);
};

}  // namespace engine
