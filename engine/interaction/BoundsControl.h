#pragma once
// Shows a box with handles around its object. The visuals template is built as a unit box (its
// handles at the corners of the cube from -0.5 to 0.5); the control places and scales the built
// visuals on the box of its object's renderers, in the object's own space, and keeps them there
// each frame so that the handles follow the object's bounds.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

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

  // Starts a scaling by a corner handle: the object's scale, its position and its box's centre in
  // the world now are what the scaling starts from.
  void BeginHandleScale();
  // Scales the object uniformly to factor times its scale at the start, about its box's centre;
  // factors below minimumScaleFactor are held there, so that a model cannot shrink to nothing.
  void ScaleFromHandle(float factor);
  static constexpr float minimumScaleFactor = 0.05f;

 protected:
  void LateUpdate() override;

 private:
  void FitVisuals();

  Ref<GameObject> visuals_;
  Vector3 scaleStartScale_{1, 1, 1};
  Vector3 scaleStartPosition_{0, 0, 0};
  Vector3 scaleCenter_{0, 0, 0};
};

}  // namespace engine
