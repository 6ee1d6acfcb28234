#pragma once
// A model converted by the importer into the engine's assets and a flat list of nodes, ready for
// the main thread to turn into objects. It is plain data, in the engine's left-handed space: the
// importer process fills it and hands it to the player as bytes (ModelCodec).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

struct ImportedModel {
  struct Node {
    std::string name;
    int parent = -1;  // an earlier node; -1 for the file's root node
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 scale{1, 1, 1};
    int mesh = -1;  // into meshes, or -1
  };

  // The bones that move one vertex: at most four, the largest influences of the file, sorted from
  // the largest down, with weights that add up to 1. Unused places have bone 0 and weight 0; a
  // vertex that no bone moves has all four weights 0.
  struct BoneWeight {
    std::array<std::uint32_t, 4> bones{};  // into Skin::bones
    std::array<float, 4> weights{};
  };

  // How a mesh's vertices follow the bones of a skeleton. A bone is a node of the model; the
  // vertex at p in the mesh's own space moves to the sum, over its bones, of
  //   weight * (mesh node's world matrix)^-1 * (bone node's world matrix) * bindPose * p.
  struct Skin {
    struct Bone {
      std::string name;  // the bone's node as the file names it
      int node = -1;     // into nodes: the first node of that name; -1 when the file has none
      // The inverse bind matrix: from the mesh's space to the bone's space in the pose the mesh
      // was bound in (column-major, as GLM keeps it).
      Matrix4x4 bindPose{1};
    };
    std::vector<Bone> bones;
    std::vector<BoneWeight> weights;  // one a vertex of the mesh
  };

  struct MeshEntry {
    std::shared_ptr<const Mesh> mesh;
    std::vector<int> materials;  // into materials, one a sub-mesh
    std::optional<Skin> skin;    // absent for a mesh that no bone moves
  };

  std::vector<Node> nodes;  // parents before children
  std::vector<MeshEntry> meshes;
  std::vector<std::shared_ptr<const Material>> materials;
  std::vector<std::shared_ptr<const AnimationClip>> clips;  // in the file's order
  std::vector<std::string> warnings;
};

}  // namespace engine
