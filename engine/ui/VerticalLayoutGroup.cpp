#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void VerticalLayoutGroup::Awake() { PlayerLoop::Current().Service<LayoutSystem>().Add(*this); }

void VerticalLayoutGroup::LayOutChildren() {
  const auto* container = GetComponent<RectTransform>();
  if (container == nullptr) return;
  const Rect area = container->rect();
  const float left = area.x + paddingLeft;
  const float width = std::max(0.0f, area.width - paddingLeft - paddingRight);
  float top = area.y + area.height - paddingTop;
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    GameObject& child = transform().GetChild(i).gameObject();
    auto* element = child.GetComponent<RectTransform>();
    if (element == nullptr || !child.activeSelf()) continue;
    element->size.x = width;
    element->SetAnchoredPosition(
        {left + element->pivot.x * width, top - (1 - element->pivot.y) * element->size.y});
    top -= element->size.y + spacing;
  }
}

}  // namespace engine
