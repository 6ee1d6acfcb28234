#pragma once
// Lets interactors grab its object: one holder moves and turns it with the holder's pose; two
// holders move it with their midpoint, turn it with the line between them and scale it by their
// distance. The holds are applied each frame at Update.

#include <cstddef>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace engine {

class Interactor;

// How many interactors may hold the object at once.
enum class SelectMode { Single = 0, Multiple = 1 };

class ObjectManipulator final : public Behaviour {
 public:
  // A new holder; in single mode it takes the object from any earlier one.
  void OnSelectEntered(Interactor& interactor);
  void OnSelectExited(Interactor& interactor);
  std::size_t holderCount() const;

  SelectMode selectMode = SelectMode::Single;

 protected:
  void Update() override;

 private:
  struct Holder {
    Ref<Interactor> interactor;
    Vector3 position;     // at the start of the hold
    Quaternion rotation;  // at the start of the hold
  };

  // Starts the holds afresh from the present poses, when the set of holders changes.
  void Regrip();

  std::vector<Holder> holders_;
  Vector3 startPosition_{0, 0, 0};
  Quaternion startRotation_{1, 0, 0, 0};
  Vector3 startScale_{1, 1, 1};
};

}  // namespace engine
