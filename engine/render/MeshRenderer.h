#pragma once
// Draws a mesh with its object's transform.

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
 public:
  // The mesh's box; a zero box at the object's origin without a mesh.
  Bounds localBounds() const override;

  std::shared_ptr<const Mesh> mesh;
};

}  // namespace engine
