#pragma once
// A model converted on the load's worker into the engine's assets and a flat list of nodes, ready
// for the main thread to turn into objects.

#include <memory>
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
  struct MeshEntry {
    std::shared_ptr<const Mesh> mesh;
    std::vector<int> materials;  // into materials, one a sub-mesh
  };

  std::vector<Node> nodes;  // parents before children
  std::vector<MeshEntry> meshes;
  std::vector<std::shared_ptr<const Material>> materials;
  std::vector<std::shared_ptr<const AnimationClip>> clips;  // in the file's order
  std::vector<std::string> warnings;
};

}  // namespace engine
