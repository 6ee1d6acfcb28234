#pragma once
// The touchpad area of the phone screen: touches and drags on its rectangle become touchpad
// events of the companion device, with positions normalised to the rectangle (its edges are -1
// and 1 when its pivot is centred; a drag beyond them goes beyond, unclamped).

#include <cstdint>

#include "companion/controller/CanvasControllerCompanion.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace companion {

class TouchpadDragHandler : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IBeginDragHandler,
                            public engine::IDragHandler,
                            public engine::IEndDragHandler {
 public:
  // Scene value.
  engine::Ref<CanvasControllerCompanion> inputDevice;

  void OnPointerDown(const engine::PointerEventData& eventData) override { Send(1, eventData); }
  void OnBeginDrag(const engine::PointerEventData& eventData) override { Send(1, eventData); }
  void OnDrag(const engine::PointerEventData& eventData) override { Send(2, eventData); }
  void OnEndDrag(const engine::PointerEventData& eventData) override { Send(0, eventData); }
  void OnPointerUp(const engine::PointerEventData& eventData) override { Send(0, eventData); }

 private:
  void Send(std::int32_t phase, const engine::PointerEventData& eventData);
  // The screen position in the rectangle's own coordinates over its half size; (0, 0) when the
  // rectangle cannot be seen from the screen.
  engine::Vector2 NormalizedPosition(const engine::Vector2& eventPosition) const;
};

}  // namespace companion
