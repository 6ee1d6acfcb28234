#pragma once
// Shows a box with handles around its object. The visuals template is built as a unit box (its
// handles at the corners of the cube from -0.5 to 0.5); the control places and scales the built
// visuals on the box of its object's renderers, in the object's own space, and keeps them there
// each frame so that the handles follow the object's bounds.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"

namespace engine {

class GameObject;
class Prefab;

class BoundsControl final : public Behaviour {
 public:
  // Builds the visuals from the template at once, under the object, in place of any built before;
  // nullptr only removes them.
  void SetBoundsVisualsPrefab(const Prefab* visuals);
  GameObject* visuals() const { return visuals_.TryGet(); }
  // The box of the renderers active below the object (the visuals' own excluded), in its space;
  // a zero box at its origin without renderers.
  Bounds LocalBounds() const;

 protected:
  void LateUpdate() override;

 private:
  void FitVisuals();

  Ref<GameObject> visuals_;
};

}  // namespace engine
