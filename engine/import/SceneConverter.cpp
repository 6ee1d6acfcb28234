/*
 * Builds the engine's model from an Assimp scene: materials, then nodes with their meshes, then
 * clips. Materials keep the scene's order, because sub-meshes carry Assimp's material numbers over
 * unchanged. The node walk fills the flat node list, converts each distinct list of meshes once,
 * together with its skin, and records node names on the way. Those names give bones their node
 * indices after the walk and give clip channels their paths. One texture reader and one step
 * counter serve the whole conversion.
 */
#include "engine/import/SceneConverter.h"

#include <assimp/material.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/import/TextureReader.h"

namespace engine {
namespace {

Vector3 ToVector(const aiVector3D& v) { return {v.x, v.y, v.z}; }
Quaternion ToQuaternion(const aiQuaternion& q) { return {q.w, q.x, q.y, q.z}; }
// Assimp's matrices are row-major, GLM's column-major.
Matrix4x4 ToMatrix(const aiMatrix4x4& m) {
  // Each four values are one column of the source, so the translation in a4, b4 and c4 ends up in
  // the last column.
  return {m.a1, m.b1, m.c1, m.d1, m.a2, m.b2, m.c2, m.d2, m.a3, m.b3, m.c3, m.d3, m.a4, m.b4, m.c4, m.d4};
}

// Counts the assets done against the assets to do, for the conversion's share of the progress.
class Steps {
 public:
  Steps(ImportProgress& progress, std::size_t total) : progress_(progress), total_(total) {}
  void Done() {
    ++done_;
    progress_.RaiseWithin(ImportProgress::postProcessEnd, ImportProgress::conversionEnd,
                          total_ > 0 ? static_cast<float>(done_) / static_cast<float>(total_) : 1.0f);
  }

 private:
  ImportProgress& progress_;
  std::size_t total_;
  std::size_t done_ = 0;
};

std::shared_ptr<const Material> ConvertMaterial(const aiMaterial& source, TextureReader& textures,
                                                std::vector<std::string>& warnings) {
  auto material = std::make_shared<Material>();
  material->name = source.GetName().C_Str();
  aiColor4D color(1, 1, 1, 1);
  // The base colour wins over the diffuse one. Opacity is multiplied into the diffuse colour only:
  // a diffuse alpha of 1 with an opacity of 0.25 gives 0.25. With neither colour the material
  // stays white.
  if (source.Get(AI_MATKEY_BASE_COLOR, color) != aiReturn_SUCCESS &&
      source.Get(AI_MATKEY_COLOR_DIFFUSE, color) == aiReturn_SUCCESS) {
    float opacity = 1;
    if (source.Get(AI_MATKEY_OPACITY, opacity) == aiReturn_SUCCESS) color.a *= opacity;
  }
  material->color = {color.r, color.g, color.b, color.a};
  aiString texture;
  // The same preference as for the colour. A texture that cannot be read leaves mainTexture null
  // and a warning behind, and the material is kept.
  if (source.GetTexture(aiTextureType_BASE_COLOR, 0, &texture) == aiReturn_SUCCESS ||
      source.GetTexture(aiTextureType_DIFFUSE, 0, &texture) == aiReturn_SUCCESS) {
    material->mainTexture = textures.Read(texture.C_Str(), warnings);
  }
  return material;
}

// Keeps the four largest influences on a vertex, largest first.
void AddInfluence(ImportedModel::BoneWeight& vertex, std::uint32_t bone, float weight) {
  // The negated test also turns away NaN, for which every comparison is false. An infinite weight
  // would make the sum in Renormalise infinite and spoil the whole vertex.
  if (!(weight > 0) || !std::isfinite(weight)) return;
  // Finds the slot after all weights at least as large, so that equal weights keep their order of
  // arrival. Adding 0.2 to 0.5, 0.3, 0.1, 0 stops at slot 2 and gives 0.5, 0.3, 0.2, 0.1.
  std::size_t at = 0;
  while (at < vertex.weights.size() && vertex.weights[at] >= weight) ++at;
  if (at == vertex.weights.size()) return;
  // Shifts from the back, so that no entry is overwritten before it has moved; the smallest falls
  // out.
  for (std::size_t i = vertex.weights.size() - 1; i > at; --i) {
    vertex.weights[i] = vertex.weights[i - 1];
    vertex.bones[i] = vertex.bones[i - 1];
  }
  vertex.weights[at] = weight;
  vertex.bones[at] = bone;
}

// Dropped influences can leave a sum other than 1: 0.4, 0.2, 0.1, 0.1 add up to 0.8 and become
// 0.5, 0.25, 0.125, 0.125. A vertex without influences keeps its zeros instead of being divided by
// zero.
void Renormalise(ImportedModel::BoneWeight& vertex) {
  float sum = 0;
  for (float weight : vertex.weights) sum += weight;
  if (sum > 0) {
    for (float& weight : vertex.weights) weight /= sum;
  }
}

// The skin of the Assimp meshes of one node, merged as their vertices are; none when no bone
// moves them. Sub-meshes that name the same bone share it: they share the node's space, so its
// bind pose is the same. Bone nodes are found later, once every node is known.
std::optional<ImportedModel::Skin> ConvertSkin(const aiScene& scene, const std::vector<unsigned>& sources,
                                               std::size_t vertexCount) {
  ImportedModel::Skin skin;
  std::map<std::string, std::uint32_t> boneOf;
  skin.weights.resize(vertexCount);
  // Where the current source's vertices begin in the merged mesh. It has to advance exactly as
  // ConvertMeshes appends vertices, or weights land on the wrong ones.
  std::size_t first = 0;
  for (unsigned index : sources) {
    const aiMesh& source = *scene.mMeshes[index];
    for (unsigned b = 0; b < source.mNumBones; ++b) {
      const aiBone& bone = *source.mBones[b];
      // The size before the push below is the index the new bone will get; a name seen before
      // answers with its earlier index.
      const auto [known, added] = boneOf.try_emplace(bone.mName.C_Str(), static_cast<std::uint32_t>(skin.bones.size()));
      if (added)
        skin.bones.push_back({.name = bone.mName.C_Str(), .node = -1, .bindPose = ToMatrix(bone.mOffsetMatrix)});
      for (unsigned w = 0; w < bone.mNumWeights; ++w) {
        const aiVertexWeight& weight = bone.mWeights[w];
        // An id beyond its own mesh would write into the next sub-mesh's weights or past the end
        // of the table.
        if (weight.mVertexId < source.mNumVertices)
          AddInfluence(skin.weights[first + weight.mVertexId], known->second, weight.mWeight);
      }
    }
    first += source.mNumVertices;
  }
  if (skin.bones.empty()) return std::nullopt;
  for (auto& vertex : skin.weights) Renormalise(vertex);
  return skin;
}

// One mesh of all the Assimp meshes of a node, one sub-mesh each; triangles only.
ImportedModel::MeshEntry ConvertMeshes(const aiScene& scene, const std::vector<unsigned>& sources,
                                       const std::string& name) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = name;
  ImportedModel::MeshEntry entry;
  // The uv table is either empty or as long as the vertices. Once one source has coordinates, the
  // others are padded with zeros to keep the two in step.
  bool anyUv = false;
  for (unsigned index : sources) anyUv = anyUv || scene.mMeshes[index]->HasTextureCoords(0);
  for (unsigned index : sources) {
    const aiMesh& source = *scene.mMeshes[index];
    // Assimp numbers each mesh's vertices from 0. After a first source of 100 vertices, the face
    // 0, 1, 2 of the second becomes 100, 101, 102.
    const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
    for (unsigned v = 0; v < source.mNumVertices; ++v) {
      mesh->vertices.push_back(ToVector(source.mVertices[v]));
      mesh->normals.push_back(source.HasNormals() ? ToVector(source.mNormals[v]) : Vector3(0, 1, 0));
      if (anyUv) {
        mesh->uv.push_back(source.HasTextureCoords(0)
                               ? Vector2(source.mTextureCoords[0][v].x, source.mTextureCoords[0][v].y)
                               : Vector2(0, 0));
      }
    }
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(source.mNumFaces) * 3);
    for (unsigned f = 0; f < source.mNumFaces; ++f) {
      const aiFace& face = source.mFaces[f];
      // Triangulation leaves points and lines as faces of one or two indices, which are skipped
      // here.
      if (face.mNumIndices != 3) continue;
      indices.insert(indices.end(), {first + face.mIndices[0], first + face.mIndices[1], first + face.mIndices[2]});
    }
    // Added even when no triangle was found, so that sub-mesh i and material i keep belonging
    // together.
    mesh->subMeshes.push_back(std::move(indices));
    entry.materials.push_back(static_cast<int>(source.mMaterialIndex));
  }
  mesh->RecalculateBounds();
  // Has to come before the move below, which leaves mesh null.
  entry.skin = ConvertSkin(scene, sources, mesh->vertices.size());
  entry.mesh = std::move(mesh);
  return entry;
}

// Each bone's node: the first of its name.
void FindBoneNodes(ImportedModel& model, const std::map<std::string, int>& nodeOf) {
  for (auto& entry : model.meshes) {
    if (!entry.skin) continue;
    for (auto& bone : entry.skin->bones) {
      // A bone whose name matches no node keeps the -1 from ConvertSkin.
      const auto node = nodeOf.find(bone.name);
      if (node != nodeOf.end()) bone.node = node->second;
    }
  }
}

std::shared_ptr<const AnimationClip> ConvertClip(const aiAnimation& source,
                                                 const std::map<std::string, std::string>& paths) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = source.mName.C_Str();
  // Files may leave the rate at 0; 25 ticks a second is assumed then, so a duration of 50 ticks
  // lasts 2 seconds. The length and the key times all use this one rate.
  const double ticksPerSecond = source.mTicksPerSecond > 0 ? source.mTicksPerSecond : 25.0;
  clip->length = static_cast<float>(source.mDuration / ticksPerSecond);
  const auto seconds = [&](double ticks) { return static_cast<float>(ticks / ticksPerSecond); };
  for (unsigned c = 0; c < source.mNumChannels; ++c) {
    const aiNodeAnim& channel = *source.mChannels[c];
    const auto path = paths.find(channel.mNodeName.C_Str());
    if (path == paths.end()) continue;  // a channel of no node of this model
    AnimationClip::Channel converted;
    converted.path = path->second;
    // Positions, rotations and scales are separate tracks, each with its own number of keys and
    // its own times.
    for (unsigned k = 0; k < channel.mNumPositionKeys; ++k) {
      converted.positions.push_back(
          {seconds(channel.mPositionKeys[k].mTime), ToVector(channel.mPositionKeys[k].mValue)});
    }
    for (unsigned k = 0; k < channel.mNumRotationKeys; ++k) {
      converted.rotations.push_back(
          {seconds(channel.mRotationKeys[k].mTime), ToQuaternion(channel.mRotationKeys[k].mValue)});
    }
    for (unsigned k = 0; k < channel.mNumScalingKeys; ++k) {
      converted.scales.push_back({seconds(channel.mScalingKeys[k].mTime), ToVector(channel.mScalingKeys[k].mValue)});
    }
    clip->channels.push_back(std::move(converted));
  }
  return clip;
}

}  // namespace

ImportedModel SceneConverter::Convert(const aiScene& scene, const std::filesystem::path& folder,
                                      ImportProgress& progress) {
  ImportedModel model;
  // With 3 materials, 2 meshes and 1 animation the total is 6, so the conversion's share is half
  // done after the materials.
  Steps steps(progress, scene.mNumMaterials + scene.mNumMeshes + scene.mNumAnimations);
  TextureReader textures(scene, folder);
  for (unsigned i = 0; i < scene.mNumMaterials; ++i) {
    model.materials.push_back(ConvertMaterial(*scene.mMaterials[i], textures, model.warnings));
    steps.Done();
  }

  // Nodes depth first, so that parents come before children; a node's meshes become one mesh,
  // shared by every node that names the same ones. The path of a node below the model's root
  // object starts with the file's root node.
  std::vector<std::string> nodePaths;
  std::map<std::string, std::string> paths;  // by node name, as clips name their nodes
  std::map<std::string, int> nodeOf;         // by node name, as bones name their nodes
  // By the list of mesh numbers in the node's order; the same meshes in another order count as
  // another list.
  std::map<std::vector<unsigned>, int> meshOf;
  // A stack of nodes still to visit, each with its parent's index in model.nodes; -1 marks the
  // root.
  std::vector<std::pair<const aiNode*, int>> pending{{scene.mRootNode, -1}};
  while (!pending.empty()) {
    // A copy, since pop_back destroys the entry.
    const auto [source, parent] = pending.back();
    pending.pop_back();
    ImportedModel::Node node;
    node.name = source->mName.C_Str();
    node.parent = parent;
    aiVector3D scale, position;
    aiQuaternion rotation;
    source->mTransformation.Decompose(scale, rotation, position);
    node.position = ToVector(position);
    node.rotation = ToQuaternion(rotation);
    node.scale = ToVector(scale);
    if (source->mNumMeshes > 0) {
      const std::vector<unsigned> sources(source->mMeshes, source->mMeshes + source->mNumMeshes);
      // The index is taken before the push, so it is the place the new mesh will have. A shared
      // mesh bears the name of the first node that uses it.
      auto [known, added] = meshOf.try_emplace(sources, static_cast<int>(model.meshes.size()));
      if (added) {
        model.meshes.push_back(ConvertMeshes(scene, sources, node.name));
        for (std::size_t i = 0; i < sources.size(); ++i) steps.Done();
      }
      node.mesh = known->second;
    }
    // nodePaths runs parallel to model.nodes, and the parent's entry exists because a node is
    // pushed only after its parent is done. A child "Arm" of the root "Body" gets "Body/Arm".
    nodePaths.push_back(parent < 0 ? node.name : nodePaths[parent] + '/' + node.name);
    const int index = static_cast<int>(model.nodes.size());
    // try_emplace keeps the first node of a name. Both maps have to follow the same rule, so that
    // clips and bones mean the same node. The name is read here, before node is moved away.
    paths.try_emplace(node.name, nodePaths.back());
    nodeOf.try_emplace(node.name, index);
    model.nodes.push_back(std::move(node));
    // Pushed last to first, so that the first child is popped next and siblings keep the file's
    // order.
    for (unsigned c = source->mNumChildren; c-- > 0;) pending.emplace_back(source->mChildren[c], index);
  }

  // Has to wait for the whole walk, as a skin may name nodes that come later than its mesh.
  FindBoneNodes(model, nodeOf);

  for (unsigned i = 0; i < scene.mNumAnimations; ++i) {
    model.clips.push_back(ConvertClip(*scene.mAnimations[i], paths));
    steps.Done();
  }
  return model;
}

}  // namespace engine
