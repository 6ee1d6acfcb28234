#pragma once
// Triangles in an object's local space: shared vertex arrays, one index list for each sub-mesh
// (each drawn with its own material), and the box that holds the vertices. Front faces wind
// clockwise, as the engine's left-handed space has them. A skinned mesh adds the bones that move
// each vertex and the pose it was bound to them in.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"
#include "engine/render/BoneWeight.h"

namespace engine {

class Mesh {
 public:
  // Fits bounds to the vertices; an empty mesh gets a zero box at the origin.
  void RecalculateBounds();
  std::size_t triangleCount() const;
  // Tells whoever keeps a copy of the mesh (the GPU's) that its arrays changed.
  void MarkModified() { ++revision_; }
  std::uint64_t revision() const { return revision_; }

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;                       // one a vertex, or none
  std::vector<Vector2> uv;                            // one a vertex, or none
  std::vector<std::vector<std::uint32_t>> subMeshes;  // three indices a triangle
  std::vector<BoneWeight> boneWeights;                // one a vertex, or none
  std::vector<Matrix4x4> bindposes;  // one a bone: from the mesh's space into the bone's when it was bound
  Bounds bounds;

 private:
  std::uint64_t revision_ = 0;
};

}  // namespace engine
