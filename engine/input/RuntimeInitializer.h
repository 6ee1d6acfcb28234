#pragma once
// Runs the application's start-up code that must come before the first scene loads (registering
// its input devices). The host calls it once, before it loads its first scene.

#include <span>

namespace engine {

using Initializer = void (*)();

class RuntimeInitializer {
 public:
  // Runs each initialiser in order, guarded: a failure is logged and the start-up goes on.
  static void RunBeforeSceneLoad(std::span<const Initializer> initializers);
};

}  // namespace engine
