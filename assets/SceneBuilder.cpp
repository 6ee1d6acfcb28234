/*
 * Collects materials, meshes and clips in vectors while the node tree grows directly inside the
 * scene, then moves everything into the scene's arrays in Build. Until then the builder owns the
 * vectors' contents and the scene owns the nodes. Indices handed out earlier stay right because
 * Build keeps the order. Nodes are tied together by name, so names should be unique: a lookup
 * returns the first match from the root down.
 */
#include "assets/SceneBuilder.h"

#include <assimp/material.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace samples {
namespace {

// Assimp's structures free their arrays with delete[], so the copy has to come from new[]. For
// pointers only the pointer is copied, not the object behind it.
template <class T>
T* ToArray(std::vector<T>& items) {
  auto* array = new T[items.size()];
  for (std::size_t i = 0; i < items.size(); ++i) array[i] = items[i];
  return array;
}

// Also sets the child's mParent, which GlobalTransform follows upwards.
void AddChild(aiNode* parent, aiNode* child) {
  aiNode* list[] = {child};
  parent->addChildren(1, list);
}

// The node's transform into the scene's root space.
aiMatrix4x4 GlobalTransform(const aiNode* node) {
  // Each parent is multiplied on the left, so the node's own transform acts first and the root's
  // last.
  aiMatrix4x4 global;
  for (; node != nullptr; node = node->mParent) global = node->mTransformation * global;
  return global;
}

}  // namespace

SceneBuilder::SceneBuilder(const std::string& rootName) : scene_(std::make_unique<aiScene>()) {
  scene_->mRootNode = new aiNode(rootName);
}

// The nodes are freed with the scene. After Build the vectors are empty and these loops do
// nothing.
SceneBuilder::~SceneBuilder() {
  for (auto* material : materials_) delete material;
  for (auto* mesh : meshes_) delete mesh;
  for (auto* clip : clips_) delete clip;
}

unsigned SceneBuilder::AddMaterial(const std::string& name, const aiColor3D& diffuse,
                                   const std::optional<std::string>& texture) {
  auto* material = new aiMaterial();
  const aiString materialName(name);
  material->AddProperty(&materialName, AI_MATKEY_NAME);
  material->AddProperty(&diffuse, 1, AI_MATKEY_COLOR_DIFFUSE);
  const aiColor3D ambient(0.1f, 0.1f, 0.1f);
  material->AddProperty(&ambient, 1, AI_MATKEY_COLOR_AMBIENT);
  if (texture) {
    const aiString path(*texture);
    material->AddProperty(&path, AI_MATKEY_TEXTURE_DIFFUSE(0));
  }
  materials_.push_back(material);
  return static_cast<unsigned>(materials_.size() - 1);
}

void SceneBuilder::AddNode(const std::string& name, const std::string& parent, const aiVector3D& position,
                           const std::optional<std::pair<const MeshBuilder*, unsigned>>& mesh) {
  auto* node = new aiNode(name);
  aiMatrix4x4::Translation(position, node->mTransformation);
  if (mesh) {
    meshes_.push_back(mesh->first->Build(name, mesh->second));
    node->mNumMeshes = 1;
    node->mMeshes = new unsigned[1]{static_cast<unsigned>(meshes_.size() - 1)};
  }
  AddChild(FindNode(parent), node);
}

void SceneBuilder::AddSkinnedNode(const std::string& name, const std::string& parent, const MeshBuilder& mesh,
                                  unsigned material, const Skinning& skinning) {
  AddNode(name, parent, {0, 0, 0}, std::pair{&mesh, material});
  // AddNode has just appended this mesh, so it is the last one.
  aiMesh& built = *meshes_.back();
  std::vector<std::string> names;
  std::vector<std::vector<aiVertexWeight>> weights;
  for (unsigned v = 0; v < built.mNumVertices; ++v) {
    for (const auto& [bone, weight] : skinning(built.mVertices[v])) {
      // Bones with no influence are dropped, so a bone is listed only if it moves at least one
      // vertex.
      if (weight <= 0) continue;
      auto known = std::find(names.begin(), names.end(), bone);
      if (known == names.end()) {
        names.push_back(bone);
        weights.emplace_back();
        // The push_back may have moved the elements, which makes the old iterator invalid. The
        // position is also the index into weights, which grows in step with names.
        known = names.end() - 1;
      }
      weights[static_cast<std::size_t>(known - names.begin())].emplace_back(v, weight);
    }
  }
  // Looked up before anything is allocated, so that an unknown bone leaves the mesh whole.
  std::vector<aiMatrix4x4> boneToRoot;
  for (const auto& bone : names) boneToRoot.push_back(GlobalTransform(FindNode(bone)));

  // For example, with the mesh at the root and a bone at y = 0.65, a vertex at y = 0.76 lies at
  // 0.11 in the bone's space.
  const aiMatrix4x4 meshToRoot = GlobalTransform(FindNode(name));
  built.mNumBones = static_cast<unsigned>(names.size());
  // The parentheses null the slots, so the mesh can still be freed if an allocation in the loop
  // throws.
  built.mBones = new aiBone*[names.size()]();
  for (std::size_t i = 0; i < names.size(); ++i) {
    auto* bone = new aiBone();
    bone->mName = names[i];
    // From the mesh's space into the bone's as the bone stands now, which makes now the bind pose.
    bone->mOffsetMatrix = boneToRoot[i].Inverse() * meshToRoot;
    bone->mNumWeights = static_cast<unsigned>(weights[i].size());
    bone->mWeights = ToArray(weights[i]);
    built.mBones[i] = bone;
  }
}

void SceneBuilder::AddClip(const std::string& name, double duration, const std::vector<NodeTrack>& tracks) {
  auto* clip = new aiAnimation();
  clip->mName = name;
  clip->mTicksPerSecond = 1;
  clip->mDuration = duration;
  clip->mNumChannels = static_cast<unsigned>(tracks.size());
  clip->mChannels = new aiNodeAnim*[tracks.size()];
  // Keys are copied in the given order without sorting, so callers list them by rising time.
  for (std::size_t t = 0; t < tracks.size(); ++t) {
    const NodeTrack& track = tracks[t];
    aiNode* node = FindNode(track.node);
    auto* channel = new aiNodeAnim();
    channel->mNodeName = track.node;
    // A channel holds all three kinds of key; the ones a track leaves out keep the node's rest pose.
    aiVector3D restScale, restPosition;
    aiQuaternion restRotation;
    node->mTransformation.Decompose(restScale, restRotation, restPosition);
    const auto vectorKeys = [](const std::vector<VectorKey>& keys, const aiVector3D& rest, unsigned& count) {
      // A track that only turns a node thus gets one position key at time 0 with the node's
      // offset; without it the node could drop to its parent's origin.
      count = keys.empty() ? 1 : static_cast<unsigned>(keys.size());
      auto* out = new aiVectorKey[count];
      if (keys.empty()) out[0] = aiVectorKey(0, rest);
      for (std::size_t k = 0; k < keys.size(); ++k) out[k] = aiVectorKey(keys[k].time, keys[k].value);
      return out;
    };
    channel->mPositionKeys = vectorKeys(track.positions, restPosition, channel->mNumPositionKeys);
    channel->mScalingKeys = vectorKeys(track.scalings, restScale, channel->mNumScalingKeys);
    channel->mNumRotationKeys = track.rotations.empty() ? 1 : static_cast<unsigned>(track.rotations.size());
    channel->mRotationKeys = new aiQuatKey[channel->mNumRotationKeys];
    if (track.rotations.empty()) channel->mRotationKeys[0] = aiQuatKey(0, restRotation);
    for (std::size_t k = 0; k < track.rotations.size(); ++k) {
      const RotationKey& key = track.rotations[k];
      const float radians = key.degrees * std::numbers::pi_v<float> / 180.0f;
      // The quaternion constructor expects a unit axis, so a copy of the key's axis is normalized.
      channel->mRotationKeys[k] = aiQuatKey(key.time, aiQuaternion(aiVector3D(key.axis).Normalize(), radians));
    }
    clip->mChannels[t] = channel;
  }
  clips_.push_back(clip);
}

std::unique_ptr<aiScene> SceneBuilder::Build() {
  scene_->mNumMaterials = static_cast<unsigned>(materials_.size());
  scene_->mMaterials = ToArray(materials_);
  scene_->mNumMeshes = static_cast<unsigned>(meshes_.size());
  scene_->mMeshes = ToArray(meshes_);
  scene_->mNumAnimations = static_cast<unsigned>(clips_.size());
  scene_->mAnimations = clips_.empty() ? nullptr : ToArray(clips_);
  // The scene owns these objects now; clearing the vectors keeps the destructor from freeing them
  // a second time. The move below leaves scene_ null, so nothing can be added after this call.
  materials_.clear();
  meshes_.clear();
  clips_.clear();
  return std::move(scene_);
}

aiNode* SceneBuilder::FindNode(const std::string& name) const {
  aiNode* node = scene_->mRootNode->FindNode(name.c_str());
  if (!node) throw std::invalid_argument("no node named " + name);
  return node;
}

}  // namespace samples
