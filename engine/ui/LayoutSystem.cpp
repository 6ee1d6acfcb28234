/*
 * Runs layout in the render stage over two lists that widgets add themselves to. Groups go first
 * because they can resize the content that scroll views then clamp.
 */
#include "engine/ui/LayoutSystem.h"

#include "engine/core/PlayerLoop.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

template <class T, class Call>
void ForEachActive(std::vector<Ref<T>>& list, Call call) {
  // Refs whose object is gone test false and are dropped here, so the loop can dereference the
  // rest.
  std::erase_if(list, [](const Ref<T>& item) { return !item; });
  for (const auto& item : list) {
    if (item->isActiveAndEnabled()) call(*item);
  }
}

}  // namespace

LayoutSystem::LayoutSystem(PlayerLoop& loop) {
  loop.AddSystem(SystemStage::Render, [this] { LayOutAll(); });
}

void LayoutSystem::Add(VerticalLayoutGroup& group) { groups_.emplace_back(group); }

void LayoutSystem::Add(ScrollRect& scrollRect) { scrollRects_.emplace_back(scrollRect); }

void LayoutSystem::LayOutAll() {
  ForEachActive(groups_, [](VerticalLayoutGroup& group) { group.LayOutChildren(); });
  ForEachActive(scrollRects_, [](ScrollRect& scrollRect) { scrollRect.Clamp(); });
}

}  // namespace engine
