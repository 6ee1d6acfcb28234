#pragma once
// A component that draws something of its object. Its box in the object's local space is the
// drawable's; the world box follows from the object's transform.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
 public:
  // The box of what it draws, in its object's space.
  virtual Bounds localBounds() const = 0;
  // The world axis-aligned box that holds the transformed local box.
  Bounds bounds() const;

  // One material a sub-mesh; a missing one draws in the presenter's default.
  std::vector<std::shared_ptr<const Material>> sharedMaterials;

 protected:
  Renderer() = default;
};

}  // namespace engine
