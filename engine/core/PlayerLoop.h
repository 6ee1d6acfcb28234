#pragma once
// The engine's frame. One player loop exists at a time; it owns the scenes, the behaviours'
// registry and the per-frame queues, and it takes its clock from outside. A frame runs, in order:
//   input systems -> Start of new behaviours -> Update -> update-stage waits (delays, next
//   frame, request polls) -> the main-thread queue -> animation systems -> LateUpdate ->
//   destruction of objects marked with Destroy -> render systems -> end-of-frame waits ->
//   the pending scene load.
// Every call into application code is guarded: an exception is logged and the frame goes on.

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Behaviour;
class Object;
class Scene;

// Where a scheduled wait is polled.
enum class WaitStage { Update, EndOfFrame };
// Where an engine system runs each frame.
enum class SystemStage { Input, Animation, Render };

class PlayerLoop {
 public:
  explicit PlayerLoop(const Clock& clock);
  // Unloads every scene (their objects get OnDisable and OnDestroy), then abandons the waits still
  // scheduled and drops queued work.
  ~PlayerLoop();
  PlayerLoop(const PlayerLoop&) = delete;
  PlayerLoop& operator=(const PlayerLoop&) = delete;

  // The loop that exists now; throws std::logic_error when there is none.
  static PlayerLoop& Current();
  static bool HasCurrent();

  void RunFrame();

  bool quitRequested() const { return quitRequested_; }
  void RequestQuit() { quitRequested_ = true; }

  // Polls a wait once per frame at its stage until it returns true. An update-stage wait is first
  // polled in the frame after the one that scheduled it; an end-of-frame wait in the same frame
  // when scheduled before that stage. A poll that throws is logged and dropped. When the loop
  // ends before the wait is done, abandon runs instead, to give up what the wait would complete.
  void Schedule(WaitStage stage, std::function<bool()> poll, std::function<void()> abandon = nullptr);
  // Runs a system every frame at its stage, in the order added.
  void AddSystem(SystemStage stage, std::function<void()> system);

  // The loop's one instance of an engine room's service (an animation sampler, an input system),
  // made on first use as T(PlayerLoop&) and destroyed with the loop after its scenes.
  template <class T>
  T& Service() {
    auto& slot = services_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>(*this);
    return *static_cast<T*>(slot.get());
  }

  // The queue behind the main thread's synchronization context; posting stays safe after the loop is gone.
  const std::shared_ptr<MainThreadQueue>& mainThreadQueue() const { return mainThreadQueue_; }
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }

 private:
  friend class Lifecycle;
  friend class Object;
  friend class SceneManager;
  friend class Time;

  struct Wait {
    int frame;
    std::function<bool()> poll;
    std::function<void()> abandon;
  };
  struct WaitList {
    std::vector<Wait> waits;
    std::vector<Wait> polling;
    std::vector<Wait> scheduledWhilePolling;
    bool isPolling = false;
  };

  void BeginFrame();
  void StartNewBehaviours();
  void UpdateBehaviours(bool late);
  void PollWaits(WaitList& list, bool onlyEarlierFrames);
  static void AbandonWaits(WaitList& list);
  void RunSystems(SystemStage stage);
  void DestroyMarkedObjects();
  void CompactBehaviours();
  void UnloadScene(Scene& scene);

  const Clock& clock_;
  double startTime_;
  double lastFrameTime_;
  double time_ = 0;
  double unscaledTime_ = 0;
  float deltaTime_ = 0;
  float unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  int frameCount_ = 0;
  bool quitRequested_ = false;
  std::thread::id mainThread_ = std::this_thread::get_id();

  std::vector<SceneDefinition> buildList_;
  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> persistentScene_;
  std::optional<int> pendingLoad_;

  std::vector<Behaviour*> behaviours_;  // nullptr where one left; compacted after destruction
  std::size_t emptySlots_ = 0;
  std::vector<Ref<Behaviour>> startPending_;
  std::vector<Ref<Behaviour>> starting_;
  std::vector<Ref<Behaviour>> awakeDeferred_;
  int awakeDeferralDepth_ = 0;
  std::vector<Ref<Object>> destroyMarked_;
  std::vector<Ref<Object>> destroying_;

  WaitList updateWaits_;
  WaitList endOfFrameWaits_;
  std::vector<std::function<void()>> inputSystems_;
  std::vector<std::function<void()>> animationSystems_;
  std::vector<std::function<void()>> renderSystems_;
  std::shared_ptr<MainThreadQueue> mainThreadQueue_ = std::make_shared<MainThreadQueue>();
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
};

}  // namespace engine
