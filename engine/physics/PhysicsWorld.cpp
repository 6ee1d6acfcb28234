/*
 * Adds a render-stage system to the player loop that syncs the collider poses.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/PlayerLoop.h"
#include "engine/physics/Physics.h"

namespace engine {

PhysicsWorld::PhysicsWorld(PlayerLoop& loop) { loop.AddSystem(SystemStage::Render, [] { Physics::SyncTransforms(); }); }

}  // namespace engine
