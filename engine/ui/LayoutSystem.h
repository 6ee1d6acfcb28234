#pragma once
// The player loop's layout pass: every layout group places its children at the start of the
// render stage, then every scroll view clamps its content to what the groups made of it. A UI
// renderer asks for this service before it adds its own render system, so that it draws what the
// pass placed.

#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class PlayerLoop;
class ScrollRect;
class VerticalLayoutGroup;

class LayoutSystem {
 public:
  explicit LayoutSystem(PlayerLoop& loop);

  void Add(VerticalLayoutGroup& group);
  void Add(ScrollRect& scrollRect);
  // Lays out every active and enabled group, then clamps every such scroll view, each in the
  // order they were added; gone ones are dropped.
  void LayOutAll();

 private:
  std::vector<Ref<VerticalLayoutGroup>> groups_;
  std::vector<Ref<ScrollRect>> scrollRects_;
};

}  // namespace engine
