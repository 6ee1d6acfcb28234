#pragma once
// Turns the phone window's input into the engine's: the mouse is finger 0 (left button down, up
// and drags, hovering and the wheel), touch-screen fingers are fingers 1 and up, all mapped from
// window pixels into canvas units and handed to the event system; the arrow keys feed the keyboard
// device as the touch sensor's simulation; a right-button drag tilts the simulated phone, which
// the gyroscope device reports as its rotation rate.

#include <cstdint>
#include <map>

#include "engine/core/Ref.h"
#include "engine/input/KeyboardState.h"
#include "engine/math/Vector.h"
#include "engine/present/Letterbox.h"

union SDL_Event;

namespace engine {

class EventSystem;

class PhoneInput {
 public:
  // Degrees a frame of rotation rate for each window pixel the right button drags.
  static constexpr float tiltDegreesPerPixel = 0.25f;

  // The window's size in the window system's units (which mouse events use) and in the pixels the
  // letterbox maps.
  void Handle(const SDL_Event& event, const Letterbox& box, Vector2 windowSize, Vector2 drawableSize);
  // Queues this frame's gyroscope rate; call once a frame after the events.
  void EndFrame();

 private:
  EventSystem* Events();
  Vector2 ToCanvas(float x, float y) const;
  int FingerId(std::int64_t sdlFinger);
  void HandleKey(int keyCode, bool pressed);

  Ref<EventSystem> events_;
  Letterbox box_{{1, 1}, {1, 1}};
  Vector2 windowToDrawable_{1, 1};
  Vector2 mouse_{0, 0};
  bool leftHeld_ = false;
  bool rightHeld_ = false;
  Vector2 tilt_{0, 0};  // window pixels the right button dragged this frame
  bool gyroMoving_ = false;
  std::map<std::int64_t, int> fingers_;
  KeyboardState keys_;
};

}  // namespace engine
