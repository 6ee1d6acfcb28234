/*
 * Stacks the active children that have a RectTransform from the top down, in child order, keeping
 * their heights and setting their widths. PreferredHeight counts the same children as
 * LayOutChildren, so a fitted container matches its stack.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The child's rectangle when it takes part in the layout, else nullptr.
RectTransform* LaidOutChild(const Transform& parent, std::size_t index) {
  GameObject& child = parent.GetChild(index).gameObject();
  return child.activeSelf() ? child.GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void VerticalLayoutGroup::Awake() { PlayerLoop::Current().Service<LayoutSystem>().Add(*this); }

float VerticalLayoutGroup::PreferredHeight() const {
  float height = paddingTop + paddingBottom;
  int placed = 0;
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    if (const RectTransform* element = LaidOutChild(transform(), i)) {
      height += element->size.y;
      ++placed;
    }
  }
  // Spacing lies only between children: three rows of 20 with spacing 5 and no padding need 70.
  // The max keeps an empty group from subtracting a gap.
  return height + spacing * static_cast<float>(std::max(0, placed - 1));
}

void VerticalLayoutGroup::LayOutChildren() {
  auto* container = GetComponent<RectTransform>();
  if (container == nullptr) return;
  const auto* fitter = GetComponent<ContentSizeFitter>();
  if (fitter != nullptr && fitter->isActiveAndEnabled() &&
      fitter->verticalFit == ContentSizeFitter::FitMode::PreferredSize) {
    // Must come before rect() is read, as the new height moves the top edge the children hang
    // from.
    container->size.y = PreferredHeight();
  }
  const Rect area = container->rect();
  const float left = area.x + paddingLeft;
  const float width = std::max(0.0f, area.width - paddingLeft - paddingRight);
  float top = area.y + area.height - paddingTop;
  for (std::size_t i = 0; i < transform().childCount(); ++i) {
    RectTransform* element = LaidOutChild(transform(), i);
    if (element == nullptr) continue;
    element->size.x = width;
    // The pivot sits (1 - pivot.y) of the height below top: top 50, height 20 and pivot 0.5 give
    // 40.
    element->SetAnchoredPosition(
        {left + element->pivot.x * width, top - (1 - element->pivot.y) * element->size.y});
    top -= element->size.y + spacing;
  }
}

}  // namespace engine
