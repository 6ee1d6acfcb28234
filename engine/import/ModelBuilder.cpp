#include "engine/import/ModelBuilder.h"

#include <filesystem>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/import/LoadedModel.h"
#include "engine/physics/MeshCollider.h"

namespace engine {

GameObject& ModelBuilder::CreateObjects(const ImportedModel& model, const AssetLoaderContext& context,
                                        Renderers& renderers) {
  GameObject* wrapper = context.wrapperGameObject.TryGet();
  GameObject& root = GameObject::Create(std::filesystem::path(context.filename).stem().string(),
                                        wrapper != nullptr ? &wrapper->transform() : nullptr);
  // Hidden before anything is added, so that no component wakes before the caller shows it.
  root.SetActive(false);
  root.AddComponent<LoadedModel>().filename = context.filename;

  std::vector<GameObject*> made;
  made.reserve(model.nodes.size());
  for (const auto& node : model.nodes) {
    Transform& parent = node.parent < 0 ? root.transform() : made[node.parent]->transform();
    GameObject& object = GameObject::Create(node.name, &parent);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalRotation(node.rotation);
    object.transform().SetLocalScale(node.scale);
    if (node.mesh >= 0) {
      const auto& mesh = model.meshes[node.mesh].mesh;
      auto& renderer = object.AddComponent<MeshRenderer>();
      renderer.mesh = mesh;
      renderers.emplace_back(renderer, node.mesh);
      if (context.options.generateColliders) object.AddComponent<MeshCollider>().sharedMesh = mesh;
    }
    made.push_back(&object);
  }

  if (!model.clips.empty()) {
    auto& animation = root.AddComponent<Animation>();
    for (const auto& clip : model.clips) animation.AddClip(clip);
    animation.clip = model.clips.front();
    animation.playAutomatically = true;
  }
  return root;
}

void ModelBuilder::AssignMaterials(const ImportedModel& model, const Renderers& renderers) {
  for (const auto& [renderer, mesh] : renderers) {
    if (!renderer) continue;
    std::vector<std::shared_ptr<const Material>> materials;
    for (int index : model.meshes[mesh].materials) {
      materials.push_back(index >= 0 && index < static_cast<int>(model.materials.size()) ? model.materials[index]
                                                                                         : nullptr);
    }
    renderer->sharedMaterials = std::move(materials);
  }
}

}  // namespace engine
