#pragma once
// The root of the XR rig: where the wearer's space sits in the scene, and the headset camera that
// the glasses show.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

class XROrigin final : public Component {
 public:
  Ref<Camera> camera;

  // The camera of the first XR origin in the loaded scenes, looking at inactive objects too when
  // asked; absent when there is no origin or it has no camera.
  static Ref<Camera> FindCamera(bool includeInactive);
};

}  // namespace engine
