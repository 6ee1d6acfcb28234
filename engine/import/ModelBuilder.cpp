/*
 * Makes the object tree in one pass over the nodes, then binds the skins' bones in a second, once
 * every node has its object. CreateObjects records each renderer with its mesh index, and
 * AssignMaterials later uses those indices, so both calls need the same model.
 */
#include "engine/import/ModelBuilder.h"

#include <algorithm>
#include <filesystem>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/import/LoadedModel.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace engine {

GameObject& ModelBuilder::CreateObjects(const ImportedModel& model, const AssetLoaderContext& context,
                                        Renderers& renderers) {
  GameObject* wrapper = context.wrapperGameObject.TryGet();
  // The name is the file's without folder and last extension: "models/chair.v2.fbx" gives
  // "chair.v2".
  GameObject& root = GameObject::Create(std::filesystem::path(context.filename).stem().string(),
                                        wrapper != nullptr ? &wrapper->transform() : nullptr);
  // Hidden before anything is added, so that no component wakes before the caller shows it.
  root.SetActive(false);
  root.AddComponent<LoadedModel>().filename = context.filename;

  std::vector<GameObject*> made;
  made.reserve(model.nodes.size());
  // A mesh that several nodes show is given its skin once.
  std::vector<std::shared_ptr<const Mesh>> skinnedMeshes(model.meshes.size());
  // The skin pointers lead into model, which stays unchanged until the bones are bound below.
  std::vector<std::pair<SkinnedMeshRenderer*, const ImportedModel::Skin*>> skinned;
  for (const auto& node : model.nodes) {
    // Parents come before their children, so made already holds the parent's object at the node's
    // parent index.
    Transform& parent = node.parent < 0 ? root.transform() : made[node.parent]->transform();
    GameObject& object = GameObject::Create(node.name, &parent);
    object.transform().SetLocalPosition(node.position);
    object.transform().SetLocalRotation(node.rotation);
    object.transform().SetLocalScale(node.scale);
    if (node.mesh >= 0) {
      const auto& entry = model.meshes[node.mesh];
      if (entry.skin) {
        auto& renderer = object.AddComponent<SkinnedMeshRenderer>();
        if (!skinnedMeshes[node.mesh]) skinnedMeshes[node.mesh] = SkinnedMesh(entry);
        renderer.sharedMesh = skinnedMeshes[node.mesh];
        skinned.emplace_back(&renderer, &*entry.skin);
        renderers.emplace_back(renderer, node.mesh);
      } else {
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.mesh = entry.mesh;
        renderers.emplace_back(renderer, node.mesh);
      }
      // The collider takes the mesh as imported, without bone weights, even where the renderer
      // shows the skinned copy.
      if (context.options.generateColliders) object.AddComponent<MeshCollider>().sharedMesh = entry.mesh;
    }
    made.push_back(&object);
  }
  // Bones may come after the meshes they move.
  for (const auto& [renderer, skin] : skinned) BindBones(*renderer, *skin, made);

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
    // The object may have been destroyed since CreateObjects; its Ref then tests false.
    if (!renderer) continue;
    std::vector<std::shared_ptr<const Material>> materials;
    for (int index : model.meshes[mesh].materials) {
      // A missing material still takes its place as null, so that the list stays in step with the
      // sub-meshes: with three materials, indices 2, -1, 0 give the third, null and the first.
      materials.push_back(index >= 0 && index < static_cast<int>(model.materials.size()) ? model.materials[index]
                                                                                         : nullptr);
    }
    renderer->sharedMaterials = std::move(materials);
  }
}

std::shared_ptr<const Mesh> ModelBuilder::SkinnedMesh(const ImportedModel::MeshEntry& entry) {
  // The entry's mesh is const and may be shared, so the weights and bind poses go into a copy.
  auto mesh = std::make_shared<Mesh>(*entry.mesh);
  mesh->boneWeights.reserve(entry.skin->weights.size());
  for (const auto& source : entry.skin->weights) {
    BoneWeight weight;
    for (std::size_t k = 0; k < 4; ++k) {
      weight.boneIndex[k] = static_cast<int>(source.bones[k]);
      weight.weight[k] = source.weights[k];
    }
    mesh->boneWeights.push_back(weight);
  }
  for (const auto& bone : entry.skin->bones) mesh->bindposes.push_back(bone.bindPose);
  return mesh;
}

void ModelBuilder::BindBones(SkinnedMeshRenderer& renderer, const ImportedModel::Skin& skin,
                             const std::vector<GameObject*>& made) {
  for (const auto& bone : skin.bones) {
    const bool known = bone.node >= 0 && static_cast<std::size_t>(bone.node) < made.size();
    // An absent bone still fills its place, because the vertices' bone indices and the bind poses
    // count by position in this list.
    renderer.bones.push_back(known ? Ref<Transform>(made[static_cast<std::size_t>(bone.node)]->transform()) : Ref<Transform>());
  }
  // The root bone is the one that no other bone of the skin holds up.
  for (const auto& candidate : renderer.bones) {
    if (!candidate) continue;
    // Comparing the transforms keeps a bone that is listed twice from ruling itself out. For a
    // hand under an arm under a shoulder, only the shoulder passes; with several separate chains,
    // the first such bone in the list wins.
    const bool underAnother = std::any_of(renderer.bones.begin(), renderer.bones.end(), [&](const Ref<Transform>& other) {
      return other && other.TryGet() != candidate.TryGet() && candidate->IsChildOf(*other);
    });
    if (!underAnother) {
      renderer.rootBone = candidate;
      return;
    }
  }
}

}  // namespace engine
