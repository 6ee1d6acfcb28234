#pragma once
// The engine's side of the behaviour lifecycle: when Awake, OnEnable, OnDisable and OnDestroy
// run as objects are created, activated, deactivated and destroyed. Used by the core only.

#include "engine/core/Behaviour.h"

namespace engine {

class GameObject;

class Lifecycle {
 public:
  // Awake (once) and OnEnable for a behaviour whose object is active, now or when the
  // surrounding build completes.
  static void Activate(Behaviour& behaviour);
  static void Deactivate(Behaviour& behaviour);
  // The same for every behaviour of an object and its active descendants.
  static void ActivateHierarchy(GameObject& object);
  static void DeactivateHierarchy(GameObject& object);
  // OnDisable and OnDestroy of the whole tree, children first, then the end of every life in it.
  static void TearDown(GameObject& object);
  static void TearDown(Behaviour& behaviour);

  // While one exists, Awake and OnEnable wait; the outermost scope runs them in creation order.
  class DeferredAwakeScope {
   public:
    DeferredAwakeScope();
    ~DeferredAwakeScope();
    DeferredAwakeScope(const DeferredAwakeScope&) = delete;
    DeferredAwakeScope& operator=(const DeferredAwakeScope&) = delete;
  };

 private:
  static void Run(Behaviour& behaviour);
  static void Register(Behaviour& behaviour);
  static void Unregister(Behaviour& behaviour);
  static void EndLives(GameObject& object);
};

}  // namespace engine
