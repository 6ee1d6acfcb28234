/*
 * Tests a screen point against the masks from an object up through its parents, each in its own
 * coordinates; the first miss ends the walk.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectMask2D::IsVisibleAt(const GameObject& object, const Vector2& screenPoint) {
  for (const Transform* at = &object.transform(); at != nullptr; at = at->parent()) {
    const auto* mask = at->GetComponent<RectMask2D>();
    const auto* rect = at->GetComponent<RectTransform>();
    if (mask == nullptr || rect == nullptr || !mask->isActiveAndEnabled()) continue;
    const auto local = RectTransform::ScreenPointToLocalPointInRectangle(*rect, screenPoint);
    // A mask seen edge-on yields no local point and hides everything under it.
    if (!local || !rect->rect().Contains(*local)) return false;
  }
  return true;
}

}  // namespace engine
