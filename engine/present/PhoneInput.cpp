/*
 * Translates SDL events into pointer calls on the event system and state events for the keyboard
 * and gyroscope devices. Handle first stores the letterbox and the pixel ratio, which the mouse
 * cases rely on to convert positions. Pointer and key events go out at once, while right-button
 * drags only add up in tilt_ until EndFrame turns the sum into one rotation rate. EndFrame
 * therefore has to follow the frame's last event.
 */
#include "engine/present/PhoneInput.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/present/Letterbox.h"
#include "engine/ui/EventSystem.h"

namespace engine {

EventSystem* PhoneInput::Events() {
  // Searches the scene only while the cached reference is unset. The result may still be null, so
  // callers check it.
  if (!events_) events_ = FindObjectOfType<EventSystem>();
  return events_.TryGet();
}

Vector2 PhoneInput::ToCanvas(float x, float y) const {
  return box_.ToCanvas({x * windowToDrawable_.x, y * windowToDrawable_.y});
}

// Gives a new finger the lowest free number from 1, as 0 is the mouse. With 1 and 2 down, lifting
// 1 lets the next touch take 1 again.
int PhoneInput::FingerId(std::int64_t sdlFinger) {
  if (auto known = fingers_.find(sdlFinger); known != fingers_.end()) return known->second;
  int id = 1;
  while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& finger) { return finger.second == id; })) ++id;
  fingers_[sdlFinger] = id;
  return id;
}

void PhoneInput::Handle(const SDL_Event& event, const Letterbox& box, Vector2 windowSize, Vector2 drawableSize) {
  box_ = box;
  // A 540-wide window with 1080 drawable pixels gives a factor of 2; a window side of 0 falls back
  // to 1 instead of dividing by zero.
  windowToDrawable_ = {windowSize.x > 0 ? drawableSize.x / windowSize.x : 1, windowSize.y > 0 ? drawableSize.y / windowSize.y : 1};
  EventSystem* events = Events();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) break;  // the finger itself comes as a touch
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      mouse_ = ToCanvas(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
      // Recorded before the exit below, so tilting works without an event system.
      if (event.button.button == SDL_BUTTON_RIGHT) rightHeld_ = down;
      if (event.button.button != SDL_BUTTON_LEFT || events == nullptr) break;
      leftHeld_ = down;
      if (down) {
        events->PointerDown(0, mouse_);
      } else {
        events->PointerUp(0, mouse_);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      mouse_ = ToCanvas(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
      // Adds up, as several motion events can arrive in one frame.
      if (rightHeld_) tilt_ += Vector2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel));
      if (events == nullptr) break;
      if (leftHeld_) {
        events->PointerMove(0, mouse_);
      } else {
        events->PointerHover(0, mouse_);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID || events == nullptr) break;
      events->Scroll(0, mouse_, {static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (events == nullptr) break;
      // Touch positions are fractions of the window.
      const Vector2 at = box.ToCanvas({event.tfinger.x * drawableSize.x, event.tfinger.y * drawableSize.y});
      const int id = FingerId(event.tfinger.fingerId);
      if (event.type == SDL_FINGERDOWN) {
        events->PointerDown(id, at);
      } else if (event.type == SDL_FINGERMOTION) {
        events->PointerMove(id, at);
      } else {
        events->PointerUp(id, at);
        // Leaving follows the release, and the number is freed last, once nothing more is sent
        // under it.
        events->PointerLeave(id);
        fingers_.erase(event.tfinger.fingerId);
      }
      break;
    }
    case SDL_WINDOWEVENT:
      // A drag in progress keeps its pointer when the mouse leaves the window.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && events != nullptr && !leftHeld_) events->PointerLeave(0);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (event.key.repeat == 0) HandleKey(event.key.keysym.sym, event.type == SDL_KEYDOWN);
      break;
    default:
      break;
  }
}

void PhoneInput::HandleKey(int keyCode, bool pressed) {
  Key key;
  switch (keyCode) {
    case SDLK_LEFT:
      key = Key::LeftArrow;
      break;
    case SDLK_RIGHT:
      key = Key::RightArrow;
      break;
    case SDLK_DOWN:
      key = Key::DownArrow;
      break;
    default:
      return;
  }
  // keys_ persists between events, so each queued state carries all the held arrows, not just the
  // one that changed.
  keys_.Set(key, pressed);
  InputSystem::Current().QueueStateEvent(&Keyboard::current(), keys_);
}

void PhoneInput::EndFrame() {
  const bool moving = tilt_ != Vector2(0, 0);
  // A still phone reports a zero rate once, then nothing until it moves again.
  if (moving || gyroMoving_) {
    // A drag of 8 pixels right and 4 down queues (-1, 0, -2).
    GyroscopeState state;
    // Right turns the model right (yaw), down tips its front down (pitch).
    state.angularVelocity = {-tilt_.y * tiltDegreesPerPixel, 0, -tilt_.x * tiltDegreesPerPixel};
    InputSystem::Current().QueueStateEvent(&Gyroscope::current(), state);
  }
  gyroMoving_ = moving;
  tilt_ = {0, 0};
}

}  // namespace engine
