#pragma once
// The player loop's layout pass: every layout group places its children at the start of the
// render stage. A UI renderer asks for this service before it adds its own render system, so that
// it draws what the pass placed.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class PlayerLoop;
class VerticalLayoutGroup;

class LayoutSystem {
 public:
  explicit LayoutSystem(PlayerLoop& loop);

  void Add(VerticalLayoutGroup& group);
  // Lays out every active and enabled group, in the order they were added; gone ones are dropped.
  void LayOutAll();

 private:
  std::vector<Ref<VerticalLayoutGroup>> groups_;
};

}  // namespace engine
