#pragma once
// Shared by the engine's and the app's suites: a box mesh to draw or hit.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Mesh.h"
#include "tests/support/Near.h"

namespace engine::testing {

// A closed box of twelve triangles around center.
inline std::shared_ptr<Mesh> BoxMesh(const Vector3& size, const Vector3& center = {0, 0, 0}) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Box";
  const Vector3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    mesh->vertices.push_back(center + Vector3(i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z));
  }
  mesh->subMeshes.push_back({0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                             2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5});
  mesh->RecalculateBounds();
  return mesh;
}

}  // namespace engine::testing
