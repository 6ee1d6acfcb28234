#pragma once
// The player loop's physics world: syncs the colliders' poses once a frame, before drawing, as a
// simulation step would. Made by the first collider.

namespace engine {

class PlayerLoop;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(PlayerLoop& loop);
};

}  // namespace engine
