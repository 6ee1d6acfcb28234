#pragma once
// Triangles in an object's local space: shared vertex arrays, one index list for each sub-mesh
// (each drawn with its own material), and the box that holds the vertices. Front faces wind
// clockwise, as the engine's left-handed space has them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine {

class Mesh {
 public:
  // Fits bounds to the vertices; an empty mesh gets a zero box at the origin.
  void RecalculateBounds();
  std::size_t triangleCount() const;

  std::string name;
  std::vector<Vector3> vertices;
  std::vector<Vector3> normals;  // one a vertex, or none
  std::vector<Vector2> uv;       // one a vertex, or none
  std::vector<std::vector<std::uint32_t>> subMeshes;  // three indices a triangle
  Bounds bounds;
};

}  // namespace engine
