/*
 * Moves an object with the interactors that hold it, by comparing their present poses with those
 * recorded when the hold began. Regrip records the holders' and the object's poses together
 * whenever the set of holders changes, and Update derives the pose from that record each frame, so
 * rounding errors do not add up. With more than two holders, the first two in the list steer.
 */
#include "engine/interaction/ObjectManipulator.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/interaction/Interactor.h"

namespace engine {

void ObjectManipulator::OnSelectEntered(Interactor& interactor) {
  const Ref<Interactor> entering(interactor);
  // A holder that enters again keeps its first entry, so none is listed twice.
  if (std::any_of(holders_.begin(), holders_.end(), [&](const Holder& h) { return h.interactor == entering; })) return;
  if (selectMode == SelectMode::Single) {
    // The loop runs over a copy and the list is emptied first, because Release calls back into
    // OnSelectExited, which erases from holders_ and would invalidate the iterators.
    const auto earlier = holders_;
    holders_.clear();
    for (const Holder& holder : earlier) {
      if (Interactor* other = holder.interactor.TryGet()) other->Release();
    }
  }
  holders_.push_back({entering, {}, {}});
  Regrip();
}

void ObjectManipulator::OnSelectExited(Interactor& interactor) {
  const Ref<Interactor> leaving(interactor);
  std::erase_if(holders_, [&](const Holder& h) { return h.interactor == leaving; });
  Regrip();
}

std::size_t ObjectManipulator::holderCount() const {
  return std::count_if(holders_.begin(), holders_.end(), [](const Holder& h) { return static_cast<bool>(h.interactor); });
}

void ObjectManipulator::Regrip() {
  std::erase_if(holders_, [](const Holder& h) { return !h.interactor; });
  for (Holder& holder : holders_) {
    holder.position = holder.interactor->transform().position();
    holder.rotation = holder.interactor->transform().rotation();
  }
  startPosition_ = transform().position();
  startRotation_ = transform().rotation();
  startScale_ = transform().localScale();
}

void ObjectManipulator::Update() {
  const std::size_t before = holders_.size();
  std::erase_if(holders_, [](const Holder& h) { return !h.interactor; });
  // A holder destroyed without letting go also changes the set; gripping afresh lets the rest go
  // on without a jump.
  if (holders_.size() != before) Regrip();
  if (holders_.empty()) return;

  if (holders_.size() == 1) {
    const Holder& holder = holders_.front();
    const Transform& hand = holder.interactor->transform();
    const Quaternion turn = hand.rotation() * glm::inverse(holder.rotation);
    transform().SetRotation(turn * startRotation_);
    // The object swings around the hand: a hand that stays at the origin and turns 90 degrees
    // about y carries it from (0, 0, 2) to (2, 0, 0).
    transform().SetPosition(hand.position() + turn * (startPosition_ - holder.position));
    return;
  }

  const Holder& first = holders_[0];
  const Holder& second = holders_[1];
  const Vector3 a = first.interactor->transform().position();
  const Vector3 b = second.interactor->transform().position();
  const Vector3 startSpan = second.position - first.position;
  const Vector3 span = b - a;
  const float startLength = glm::length(startSpan);
  const float length = glm::length(span);
  // Hands that started at one point give no measure to scale or turn by.
  const float ratio = startLength > 0 ? length / startLength : 1.0f;
  const Quaternion turn = startLength > 0 && length > 0 ? glm::rotation(startSpan / startLength, span / length)
                                                        : Quaternion(1, 0, 0, 0);
  const Vector3 startMiddle = (first.position + second.position) * 0.5f;
  const Vector3 middle = (a + b) * 0.5f;
  transform().SetLocalScale(startScale_ * ratio);
  transform().SetRotation(turn * startRotation_);
  // With hands going from x = -1 and 1 to 0 and 4, the ratio is 2 and the middle 2, so an object
  // that started at 0.5 lands at 2 + 0.5 * 2 = 3.
  transform().SetPosition(middle + turn * (startPosition_ - startMiddle) * ratio);
}

}  // namespace engine
