/*
 * Turns SDL events into head movement and into hands that hold or scale objects. Handle records
 * what is held as events arrive: key bits, the turning flag and one Hand for each pressed pointer
 * that met something, which Press creates, Move updates and Release removes. EndFrame then applies
 * the key bits once for the frame. Pointer positions are read through the view given with the
 * event, so without one presses and moves are ignored while releases still count.
 */
#include "engine/present/GlassesInput.h"

#include <SDL.h>

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Physics.h"
#include "engine/present/BoundsVisualsRenderer.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// The movement keys, each with its direction in the head's own space.
struct MoveKey {
  SDL_Keycode key;
  Vector3 direction;
};
// A key's place in this array is also its bit in keys_, which has room for 32.
constexpr std::array<MoveKey, 6> moveKeys{{{SDLK_w, {0, 0, 1}},
                                           {SDLK_s, {0, 0, -1}},
                                           {SDLK_a, {-1, 0, 0}},
                                           {SDLK_d, {1, 0, 0}},
                                           {SDLK_e, {0, 1, 0}},
                                           {SDLK_q, {0, -1, 0}}}};

// An angle in degrees as -180 to 180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void GlassesInput::Handle(const SDL_Event& event, const std::optional<CameraView>& view, Camera* camera,
                          Vector2 windowSize, Vector2 drawableSize) {
  // Mouse events come in window units and the view works in drawable pixels. A window 800 wide
  // with a drawable 1600 wide gives 2, so x = 100 becomes 200. A window size of zero gives 1
  // instead of a division by zero.
  const Vector2 scale = {windowSize.x > 0 ? drawableSize.x / windowSize.x : 1,
                         windowSize.y > 0 ? drawableSize.y / windowSize.y : 1};
  const auto pixel = [&](int x, int y) { return Vector2(static_cast<float>(x), static_cast<float>(y)) * scale; };
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      for (std::size_t i = 0; i < moveKeys.size(); ++i) {
        if (event.key.keysym.sym != moveKeys[i].key) continue;
        // W at index 0 sets 1 and D at index 3 sets 8. Setting a bit twice changes nothing, so the
        // key's repeat events do no harm.
        if (event.type == SDL_KEYDOWN) keys_ |= 1u << i;
        else keys_ &= ~(1u << i);
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;  // the finger itself comes as a touch
      // Noted before the view is looked at, so letting go of the button ends the turning even when
      // the camera has gone.
      if (event.button.button == SDL_BUTTON_RIGHT) turning_ = event.type == SDL_MOUSEBUTTONDOWN;
      if (event.button.button != SDL_BUTTON_LEFT) return;
      if (event.type == SDL_MOUSEBUTTONUP) {
        Release(mouseHand);
      } else if (view) {
        Press(mouseHand, pixel(event.button.x, event.button.y), *view);
      }
      return;
    case SDL_MOUSEMOTION: {
      if (event.motion.which == SDL_TOUCH_MOUSEID || !view) return;
      const Vector2 at = pixel(event.motion.x, event.motion.y);
      if (turning_ && camera != nullptr) Turn(*camera, Vector2(static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)));
      // While the mouse holds something the hover stays as it was, so a handle being dragged keeps
      // its highlight and the scene is not searched.
      if (hands_.contains(mouseHand)) {
        Move(mouseHand, at, *view);
      } else {
        const auto handle = HandleAt(at, *view);
        hovered_ = handle ? Ref<GameObject>(*handle->first) : Ref<GameObject>();
      }
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A lifted finger is let go before the view is checked, so its hand does not outlive it when
      // there is no camera.
      if (event.type == SDL_FINGERUP) {
        Release(event.tfinger.fingerId);
        return;
      }
      if (!view) return;
      const Vector2 at = Vector2(event.tfinger.x, event.tfinger.y) * drawableSize;  // SDL gives fingers from 0 to 1
      if (event.type == SDL_FINGERDOWN) Press(event.tfinger.fingerId, at, *view);
      else Move(event.tfinger.fingerId, at, *view);
      return;
    }
    default:
      return;
  }
}

void GlassesInput::EndFrame(Camera* camera) {
  if (camera == nullptr || keys_ == 0) return;
  Vector3 direction(0, 0, 0);
  for (std::size_t i = 0; i < moveKeys.size(); ++i) {
    // Opposite keys cancel out: W and S together leave the head where it is.
    if ((keys_ & (1u << i)) != 0) direction += moveKeys[i].direction;
  }
  Transform& head = camera->transform();
  // The rotation takes the direction from the head's space to its parent's, which localPosition is
  // in, so W goes where the head looks, up and down included.
  head.SetLocalPosition(head.localPosition() + head.localRotation() * direction * (walkSpeed * Time::unscaledDeltaTime()));
}

void GlassesInput::Turn(Camera& camera, Vector2 moved) {
  Transform& head = camera.transform();
  const Vector3 angles = head.localEulerAngles();
  // Signed comes before the sum and the clamp: a pitch of 350 is read as -10, and 20 pixels
  // downwards add 4 to give -6. Clamping 354 itself would throw the head to 89. Stopping short of
  // 90 keeps the head from tipping over.
  const float pitch = std::clamp(Signed(angles.x) + moved.y * turnDegreesPerPixel, -89.0f, 89.0f);
  // Roll is written as zero, so a turn also levels the head.
  head.SetLocalEulerAngles({pitch, angles.y + moved.x * turnDegreesPerPixel, 0});
}

// Tries the bounds handles first and the colliders along the ray second, so a handle wins over an
// object behind or in front of it. A press that meets neither stores no hand, and later moves of
// that pointer are ignored.
void GlassesInput::Press(std::int64_t id, Vector2 pixel, const CameraView& view) {
  // Lets go of whatever this pointer still holds, so a second press without a release leaves no
  // interactor object behind.
  Release(id);
  Hand hand;
  if (const auto handle = HandleAt(pixel, view)) {
    BoundsControl& control = *handle->second;
    control.BeginHandleScale();
    const auto centre = view.ToWindow(control.visuals()->transform().position());
    if (!centre) return;
    hand.scaling = control;
    hand.centrePixel = *centre;
    // At least one pixel, since Move divides by it. A press 50 pixels from the centre that is
    // dragged to 75 asks for a scale of 1.5 relative to the start.
    hand.startSpan = std::max(1.0f, glm::length(pixel - *centre));
    hands_[id] = hand;
    return;
  }
  const CameraView::Ray ray = view.RayThrough(pixel);
  const auto hit = Physics::Raycast(ray.origin, ray.direction);
  if (!hit) return;
  // Just short of the surface, so that the interactor's own ray meets the same collider.
  hand.reach = std::max(0.0f, hit->distance - 1e-3f);
  GameObject& object = GameObject::Create("GlassesHand");
  // The interactor has to stand at the grip and look along the ray before Select is called,
  // because Select is given no position of its own.
  object.transform().SetPosition(ray.origin + ray.direction * hand.reach);
  object.transform().SetRotation(LookRotation(ray.direction));
  auto& interactor = object.AddComponent<Interactor>();
  // When nothing was taken, the object made for this press is destroyed again and no hand is
  // stored.
  if (!interactor.Select()) {
    Object::Destroy(&object);
    return;
  }
  hand.interactor = interactor;
  hands_[id] = hand;
}

void GlassesInput::Move(std::int64_t id, Vector2 pixel, const CameraView& view) {
  const auto found = hands_.find(id);
  if (found == hands_.end()) return;
  Hand& hand = found->second;
  // A hand is either scaling or holding. Both targets are looked up again at each move, and when
  // neither is there any more the move does nothing.
  if (BoundsControl* control = hand.scaling.TryGet()) {
    control->ScaleFromHandle(glm::length(pixel - hand.centrePixel) / hand.startSpan);
    return;
  }
  Interactor* interactor = hand.interactor.TryGet();
  if (interactor == nullptr) return;
  const CameraView::Ray ray = view.RayThrough(pixel);
  interactor->transform().SetPosition(ray.origin + ray.direction * hand.reach);
  interactor->transform().SetRotation(LookRotation(ray.direction));
}

// Ends the hold before destroying the object that carried it, then forgets the hand. A scaling
// hand has no interactor and is just erased; an unknown id is ignored.
void GlassesInput::Release(std::int64_t id) {
  const auto found = hands_.find(id);
  if (found == hands_.end()) return;
  if (Interactor* interactor = found->second.interactor.TryGet()) {
    interactor->Release();
    Object::Destroy(&interactor->gameObject());
  }
  hands_.erase(found);
}

// Compares distances in window pixels, so a handle is as easy to take far away as close by. The
// limit shrinks with each find: a handle 12 pixels away is replaced by one at 5, and one at 15 is
// out of reach from the start.
std::optional<std::pair<GameObject*, BoundsControl*>> GlassesInput::HandleAt(Vector2 pixel,
                                                                                    const CameraView& view) const {
  std::optional<std::pair<GameObject*, BoundsControl*>> nearest;
  float nearestDistance = handleReachPixels;
  // One captured reference keeps the visitor within std::function's own storage: no allocation.
  const auto visit = [&](GameObject& object) {
    auto* control = object.GetComponent<BoundsControl>();
    if (control == nullptr || !control->isActiveAndEnabled()) return true;
    BoundsVisualsRenderer::CollectHandles(*control, handles_);
    for (GameObject* handle : handles_) {
      const auto at = view.ToWindow(handle->transform().position());
      if (!at) continue;
      const float distance = glm::length(*at - pixel);
      if (distance <= nearestDistance) {
        nearestDistance = distance;
        nearest = std::make_pair(handle, control);
      }
    }
    return true;
  };
  SceneManager::ForEachGameObject(false, [&visit](GameObject& object) { return visit(object); });
  return nearest;
}

}  // namespace engine
