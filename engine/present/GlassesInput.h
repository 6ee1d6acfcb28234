#pragma once
// Turns the glasses window's input into the wearer's: with the right button held, mouse motion
// turns the head (yaw and pitch) and W/A/S/D/Q/E move it; the left button and touch-screen
// fingers are hands. A hand pressed on a corner handle of a bounds control scales its object
// about its centre; pressed on a grabbable object, it holds it with an Interactor that follows the
// pointer's ray at the distance where it met the object, so that two fingers scale it by the
// distance between their grips.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/interaction/BoundsControl.h"
#include "engine/interaction/Interactor.h"
#include "engine/math/Vector.h"
#include "engine/present/CameraView.h"

union SDL_Event;

namespace engine {

class Camera;
class GameObject;

class GlassesInput {
 public:
  static constexpr float turnDegreesPerPixel = 0.2f;
  static constexpr float walkSpeed = 1.0f;        // world units a second
  static constexpr float handleReachPixels = 14;  // how near a handle a press must be to take it

  // view is how the camera sees the window now, in drawable pixels; the window's size in the
  // window system's units (which mouse events use) and in drawable pixels map events onto it.
  // Without a camera only the keys are noted.
  void Handle(const SDL_Event& event, const std::optional<CameraView>& view, Camera* camera, Vector2 windowSize,
              Vector2 drawableSize);
  // Moves the head by the keys held, for this frame's time; call once a frame after the events.
  void EndFrame(Camera* camera);

  // The bounds handle under the mouse, which is drawn highlighted.
  const GameObject* hoveredHandle() const { return hovered_.TryGet(); }

 private:
  struct Hand {
    Ref<Interactor> interactor;
    float reach = 0;  // along the ray, where the hand met the object
    Ref<BoundsControl> scaling;
    Vector2 centrePixel{0, 0};
    float startSpan = 1;  // pixels from the box's centre at the press
  };
  // The mouse's hand; fingers are keyed by SDL's finger id.
  static constexpr std::int64_t mouseHand = -1;

  void Press(std::int64_t id, Vector2 pixel, const CameraView& view);
  void Move(std::int64_t id, Vector2 pixel, const CameraView& view);
  void Release(std::int64_t id);
  void Turn(Camera& camera, Vector2 moved);
  // The nearest handle within reach of the pixel, and its control.
  std::optional<std::pair<GameObject*, BoundsControl*>> HandleAt(Vector2 pixel, const CameraView& view) const;

  std::map<std::int64_t, Hand> hands_;
  Ref<GameObject> hovered_;
  bool turning_ = false;
  std::uint32_t keys_ = 0;  // one bit a movement key
  mutable std::vector<GameObject*> handles_;  // reused by HandleAt, which the mouse asks at every move
};

}  // namespace engine
