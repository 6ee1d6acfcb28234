/*
 * Decides which hooks a behaviour gets and in what order, using flags kept on the behaviour so
 * that OnEnable and OnDisable alternate. Activate either calls Run or queues the behaviour while a
 * build is in progress; Run also registers it for updates and queues its Start. Teardown goes the
 * other way: OnDisable, OnDestroy, removal from the update list, then the end of the lives. Hooks
 * may destroy other objects, so the behaviour lists hold Refs that are tested before use.
 */
#include "engine/core/Lifecycle.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/PlayerLoop.h"

namespace engine {
namespace {

std::vector<Ref<Behaviour>> BehavioursOf(GameObject& object, bool includeInactive) {
  const auto found = object.GetComponentsInChildren<Behaviour>(includeInactive);
  return {found.begin(), found.end()};
}

// The tree below object, children before their parents.
void CollectChildrenFirst(GameObject& object, std::vector<GameObject*>& order) {
  for (std::size_t i = 0; i < object.transform().childCount(); ++i) {
    CollectChildrenFirst(object.transform().GetChild(i).gameObject(), order);
  }
  order.push_back(&object);
}

}  // namespace

void Lifecycle::Activate(Behaviour& behaviour) {
  auto& loop = PlayerLoop::Current();
  if (loop.awakeDeferralDepth_ > 0) {
    loop.awakeDeferred_.emplace_back(&behaviour);
  } else {
    Run(behaviour);
  }
}

void Lifecycle::Run(Behaviour& behaviour) {
  auto active = [&] { return behaviour.IsAlive() && !behaviour.destroying_ && behaviour.gameObject().activeInHierarchy(); };
  if (!active()) return;
  if (!behaviour.awoken_) {
    // Set before the call, so an Awake that activates its own object again does not run twice.
    behaviour.awoken_ = true;
    Register(behaviour);
    Guarded([&] { behaviour.Awake(); });
  }
  // Awake may have disabled the behaviour or deactivated its object, so both are tested again.
  if (behaviour.enabled_ && !behaviour.enableCalled_ && active()) {
    behaviour.enableCalled_ = true;
    Guarded([&] { behaviour.OnEnable(); });
    // A behaviour disabled and enabled again before its Start is queued twice; StartNewBehaviours
    // skips the second entry because started_ is set by then.
    if (!behaviour.started_) PlayerLoop::Current().startPending_.emplace_back(&behaviour);
  }
}

void Lifecycle::Deactivate(Behaviour& behaviour) {
  if (!behaviour.enableCalled_) return;
  behaviour.enableCalled_ = false;
  Guarded([&] { behaviour.OnDisable(); });
}

void Lifecycle::ActivateHierarchy(GameObject& object) {
  for (const auto& behaviour : BehavioursOf(object, false)) {
    if (behaviour) Activate(*behaviour);
  }
}

void Lifecycle::DeactivateHierarchy(GameObject& object) {
  // Inactive objects are included because the object is already inactive here, and an active-only
  // walk would find nothing.
  for (const auto& behaviour : BehavioursOf(object, true)) {
    if (behaviour) Deactivate(*behaviour);
  }
}

void Lifecycle::TearDown(GameObject& object) {
  std::vector<GameObject*> order;
  CollectChildrenFirst(object, order);
  std::vector<Ref<Behaviour>> behaviours;
  for (GameObject* member : order) {
    // Everything is marked before the first hook runs, so a hook that destroys one of these
    // objects or behaviours again has no effect.
    member->destroying_ = true;
    for (Behaviour* behaviour : member->GetComponents<Behaviour>()) {
      behaviour->destroying_ = true;
      behaviours.emplace_back(behaviour);
    }
  }
  for (const auto& behaviour : behaviours) {
    if (behaviour) TearDown(*behaviour);
  }
  // Lives end after the last hook, so Refs within the tree still resolve during OnDestroy.
  for (GameObject* member : order) EndLives(*member);
}

void Lifecycle::TearDown(Behaviour& behaviour) {
  Deactivate(behaviour);
  // A behaviour that never awoke gets no OnDestroy.
  if (behaviour.awoken_) Guarded([&] { behaviour.OnDestroy(); });
  Unregister(behaviour);
}

void Lifecycle::Register(Behaviour& behaviour) {
  auto& loop = PlayerLoop::Current();
  behaviour.updateSlot_ = loop.behaviours_.size();
  loop.behaviours_.push_back(&behaviour);
}

void Lifecycle::Unregister(Behaviour& behaviour) {
  if (behaviour.updateSlot_ == static_cast<std::size_t>(-1)) return;
  auto& loop = PlayerLoop::Current();
  // The slot is emptied, not erased, so a running update walk and the other stored indexes stay
  // valid until CompactBehaviours closes the gap.
  loop.behaviours_[behaviour.updateSlot_] = nullptr;
  ++loop.emptySlots_;
  behaviour.updateSlot_ = static_cast<std::size_t>(-1);
}

void Lifecycle::EndLives(GameObject& object) {
  for (const auto& component : object.components_) component->EndLife();
  object.EndLife();
}

Lifecycle::DeferredAwakeScope::DeferredAwakeScope() { ++PlayerLoop::Current().awakeDeferralDepth_; }

Lifecycle::DeferredAwakeScope::~DeferredAwakeScope() {
  auto& loop = PlayerLoop::Current();
  if (--loop.awakeDeferralDepth_ > 0) return;
  while (!loop.awakeDeferred_.empty()) {
    // The batch is moved out first, since an Awake that opens and closes its own scope drains the
    // same queue.
    auto batch = std::move(loop.awakeDeferred_);
    loop.awakeDeferred_.clear();
    for (const auto& behaviour : batch) {
      if (behaviour) Run(*behaviour);
    }
  }
}

}  // namespace engine
