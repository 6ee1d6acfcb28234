/*
 * Runs each frame as a fixed sequence: time, input systems, Start, Update, waits, posted
 * callbacks, animation systems, LateUpdate, destruction, render systems, end-of-frame waits and
 * last a pending scene load. Hooks may add to the lists being walked, so the walks over
 * behaviours, waits and marked objects swap the list out or take its count beforehand. One loop at
 * a time is registered as current, and the core reaches it through Current.
 */
#include "engine/core/PlayerLoop.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

std::atomic<PlayerLoop*> current{nullptr};

}  // namespace

PlayerLoop::PlayerLoop(const Clock& clock)
    : clock_(clock),
      startTime_(clock.Now()),
      lastFrameTime_(startTime_),
      activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  PlayerLoop* none = nullptr;
  // Stores this loop only if none is registered; otherwise the constructor throws and the existing
  // loop stays current.
  if (!current.compare_exchange_strong(none, this)) throw std::logic_error("A player loop exists already");
}

PlayerLoop::~PlayerLoop() {
  // The scenes go while this loop is still current, because teardown calls Current to empty the
  // update slots. Services are cleared after the waits, so hooks and abandoned waits can still
  // reach them.
  UnloadScene(*activeScene_);
  UnloadScene(*persistentScene_);
  AbandonWaits(updateWaits_);
  AbandonWaits(endOfFrameWaits_);
  services_.clear();
  current.store(nullptr);
}

PlayerLoop& PlayerLoop::Current() {
  PlayerLoop* loop = current.load();
  if (loop == nullptr) throw std::logic_error("No player loop exists");
  return *loop;
}

bool PlayerLoop::HasCurrent() { return current.load() != nullptr; }

void PlayerLoop::RunFrame() {
  BeginFrame();
  RunSystems(SystemStage::Input);
  StartNewBehaviours();
  UpdateBehaviours(false);
  PollWaits(updateWaits_, true);
  mainThreadQueue_->RunPending();
  RunSystems(SystemStage::Animation);
  UpdateBehaviours(true);
  DestroyMarkedObjects();
  RunSystems(SystemStage::Render);
  PollWaits(endOfFrameWaits_, false);
  SceneManager::ApplyPendingLoad();
}

void PlayerLoop::Schedule(WaitStage stage, std::function<bool()> poll, std::function<void()> abandon) {
  WaitList& list = stage == WaitStage::Update ? updateWaits_ : endOfFrameWaits_;
  (list.isPolling ? list.scheduledWhilePolling : list.waits)
      .push_back({frameCount_, std::move(poll), std::move(abandon)});
}

void PlayerLoop::AddSystem(SystemStage stage, std::function<void()> system) {
  switch (stage) {
    case SystemStage::Input: inputSystems_.push_back(std::move(system)); break;
    case SystemStage::Animation: animationSystems_.push_back(std::move(system)); break;
    case SystemStage::Render: renderSystems_.push_back(std::move(system)); break;
  }
}

void PlayerLoop::BeginFrame() {
  const double now = clock_.Now();
  // The first frame measures from construction. If the clock goes from 10.0 to 10.2 with a time
  // scale of 0.5, the unscaled delta is 0.2 and the scaled one 0.1.
  unscaledDeltaTime_ = static_cast<float>(now - lastFrameTime_);
  lastFrameTime_ = now;
  deltaTime_ = unscaledDeltaTime_ * timeScale_;
  unscaledTime_ = now - startTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

void PlayerLoop::StartNewBehaviours() {
  // A behaviour enabled by one of these Start calls lands in startPending_ and waits for the next
  // frame.
  starting_.swap(startPending_);
  for (const auto& pending : starting_) {
    Behaviour* behaviour = pending.TryGet();
    // A behaviour disabled before its Start is dropped here; its next OnEnable queues it again.
    if (behaviour == nullptr || behaviour->started_ || !behaviour->enableCalled_) continue;
    behaviour->started_ = true;
    Guarded([&] { behaviour->Start(); });
  }
  starting_.clear();
}

void PlayerLoop::UpdateBehaviours(bool late) {
  // Behaviours added during the walk start next frame; slots emptied during it hold nullptr.
  for (std::size_t i = 0, count = behaviours_.size(); i < count; ++i) {
    Behaviour* behaviour = behaviours_[i];
    if (behaviour == nullptr || !behaviour->started_ || !behaviour->enableCalled_) continue;
    if (late) {
      Guarded([&] { behaviour->LateUpdate(); });
    } else {
      Guarded([&] { behaviour->Update(); });
    }
  }
}

void PlayerLoop::PollWaits(WaitList& list, bool onlyEarlierFrames) {
  list.isPolling = true;
  list.polling.swap(list.waits);
  for (auto& wait : list.polling) {
    // Stays true if the poll throws, so a failing wait is logged once and dropped instead of being
    // polled in each frame.
    bool done = true;
    // A wait scheduled in frame 5 is kept without polling in frame 5 (5 >= 5) and first polled in
    // frame 6. End-of-frame waits skip this test and can finish in the frame that scheduled them.
    if (onlyEarlierFrames && wait.frame >= frameCount_) {
      done = false;
    } else {
      try {
        done = wait.poll();
      } catch (...) {
        Debug::LogException(std::current_exception());
      }
    }
    if (!done) list.waits.push_back(std::move(wait));
  }
  list.polling.clear();
  list.isPolling = false;
  // Waits scheduled by a poll go behind the unfinished older ones, which keeps the list in
  // scheduling order.
  for (auto& wait : list.scheduledWhilePolling) list.waits.push_back(std::move(wait));
  list.scheduledWhilePolling.clear();
}

void PlayerLoop::AbandonWaits(WaitList& list) {
  // Giving up one wait destroys coroutines, whose locals may schedule again as they go.
  while (!list.waits.empty()) {
    std::vector<Wait> waits = std::move(list.waits);
    list.waits.clear();
    for (auto& wait : waits) {
      if (wait.abandon) Guarded(wait.abandon);
    }
  }
}

void PlayerLoop::RunSystems(SystemStage stage) {
  const auto& systems = stage == SystemStage::Input       ? inputSystems_
                        : stage == SystemStage::Animation ? animationSystems_
                                                          : renderSystems_;
  for (const auto& system : systems) Guarded(system);
}

void PlayerLoop::DestroyMarkedObjects() {
  // OnDestroy may mark further objects; they go in the same frame.
  while (!destroyMarked_.empty()) {
    destroying_.swap(destroyMarked_);
    // A marked object may have gone already with its parent; its Ref then yields null, which
    // DestroyImmediate ignores.
    for (const auto& marked : destroying_) Object::DestroyImmediate(marked.TryGet());
    destroying_.clear();
  }
  CompactBehaviours();
}

void PlayerLoop::CompactBehaviours() {
  if (emptySlots_ == 0) return;
  // Closes the gaps without changing the update order: A, null, B becomes A, B, and the slot of B
  // goes from 2 to 1. This must not run during an update walk, whose indexes it would shift.
  std::erase(behaviours_, nullptr);
  for (std::size_t i = 0; i < behaviours_.size(); ++i) behaviours_[i]->updateSlot_ = i;
  emptySlots_ = 0;
}

void PlayerLoop::UnloadScene(Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects()) Object::DestroyImmediate(root);
  CompactBehaviours();
}

}  // namespace engine
