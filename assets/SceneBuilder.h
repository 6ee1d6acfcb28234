#pragma once
// Assembles an Assimp scene for a sample model: a root node with named child nodes, one material
// for every mesh, and animation clips of node keys. Exporters abort without a root node and
// several crash on a mesh without a material, so the builder always gives both.

#include <assimp/scene.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/MeshBuilder.h"

namespace samples {

// The bones, by node name, that move one vertex of a skinned mesh, with weights that sum to 1.
using VertexWeights = std::vector<std::pair<std::string, float>>;
using Skinning = std::function<VertexWeights(const aiVector3D& vertex)>;

// One key of a node channel, time in seconds.
struct VectorKey {
  double time;
  aiVector3D value;
};
struct RotationKey {
  double time;
  aiVector3D axis;
  float degrees;
};

// The keys one clip gives one node; a channel without keys is left out.
struct NodeTrack {
  std::string node;
  std::vector<VectorKey> positions = {};
  std::vector<RotationKey> rotations = {};
  std::vector<VectorKey> scalings = {};
};

class SceneBuilder {
 public:
  explicit SceneBuilder(const std::string& rootName);
  // Frees what was added when the scene was never built.
  ~SceneBuilder();
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

  // A material of a diffuse colour and, when given, a diffuse texture file name; returns its index.
  unsigned AddMaterial(const std::string& name, const aiColor3D& diffuse,
                       const std::optional<std::string>& texture = std::nullopt);
  // A node under the root or under a node added before, holding the given mesh when there is one.
  void AddNode(const std::string& name, const std::string& parent, const aiVector3D& position,
               const std::optional<std::pair<const MeshBuilder*, unsigned>>& mesh = std::nullopt);
  // A node at its parent's origin holding a mesh bound to the bones that skinning names for each
  // vertex, as the bones stand now; the bones are nodes added before. The glTF exporter writes one
  // skin for the whole scene, so all skinned nodes of a scene must stand in the same space.
  void AddSkinnedNode(const std::string& name, const std::string& parent, const MeshBuilder& mesh, unsigned material,
                      const Skinning& skinning);
  // A clip of the given length in seconds; keys are written with one tick a second.
  void AddClip(const std::string& name, double duration, const std::vector<NodeTrack>& tracks);

  // The finished scene; the builder is empty afterwards.
  std::unique_ptr<aiScene> Build();

 private:
  aiNode* FindNode(const std::string& name) const;

  std::unique_ptr<aiScene> scene_;
  std::vector<aiMaterial*> materials_;
  std::vector<aiMesh*> meshes_;
  std::vector<aiAnimation*> clips_;
};

}  // namespace samples
