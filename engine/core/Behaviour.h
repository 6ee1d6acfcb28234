#pragma once
// A component with a lifecycle that the player loop drives:
//   Awake      once, when its game object is first active (at creation, or when a scene or
//              template finishes building);
//   OnEnable   each time it becomes enabled and active;
//   Start      once, before its first Update;
//   Update, LateUpdate   each frame while enabled and active;
//   OnDisable  each time it stops being enabled and active;
//   OnDestroy  once, when its destruction takes effect (children before parents).
// Each hook does nothing by default. Every call is guarded: an exception is logged and the
// frame goes on.

#include <cstddef>

#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Lifecycle;
  friend class PlayerLoop;

  bool enabled_ = true;
  bool awoken_ = false;
  bool enableCalled_ = false;
  bool started_ = false;
  std::size_t updateSlot_ = static_cast<std::size_t>(-1);
};

}  // namespace engine
