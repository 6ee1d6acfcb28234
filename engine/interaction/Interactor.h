#pragma once
// A hand or controller pointer: it points along its object's forward and selects the manipulable
// object whose collider its ray meets first. The host (or a test) moves its object and calls
// Select and Release.

#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class ObjectManipulator;

class Interactor final : public Component {
 public:
  // Grabs the object of the nearest collider on the ray that has (or lies below) an enabled
  // ObjectManipulator; false when none is in reach. Releases what it held before.
  bool Select(float maxDistance = std::numeric_limits<float>::infinity());
  // Lets go of what it holds, if anything.
  void Release();

  ObjectManipulator* selected() const { return selected_.TryGet(); }

 private:
  Ref<ObjectManipulator> selected_;
};

}  // namespace engine
