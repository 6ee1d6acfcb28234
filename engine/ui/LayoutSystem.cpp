#include "engine/ui/LayoutSystem.h"

#include "engine/core/PlayerLoop.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

LayoutSystem::LayoutSystem(PlayerLoop& loop) {
  loop.AddSystem(SystemStage::Render, [this] { LayOutAll(); });
}

void LayoutSystem::Add(VerticalLayoutGroup& group) { groups_.emplace_back(group); }

void LayoutSystem::LayOutAll() {
  std::erase_if(groups_, [](const Ref<VerticalLayoutGroup>& group) { return !group; });
  for (const auto& group : groups_) {
    if (group->isActiveAndEnabled()) group->LayOutChildren();
  }
}

}  // namespace engine
