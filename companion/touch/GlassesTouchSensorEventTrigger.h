#pragma once
// Turns the gestures of the glasses' touch sensor, and their simulation with the arrow keys, into
// ten event lists that the scene binds. Reports arrive on the service library's thread; the lists
// are raised on the main thread only. A trigger that is torn down stops its facade's monitoring,
// and a report or a posted action that comes later finds it gone and does nothing.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/core/Behaviour.h"
#include "engine/events/EventList.h"
#include "engine/tasks/SynchronizationContext.h"
#include "glasses/GlassTouchGestureStatus.h"
#include "glasses/ZorvaPlugin.h"

namespace companion {

namespace zorva = com::kelvodar::devices::android::zorvalibrary;

class GlassesTouchSensorEventTrigger : public engine::Behaviour {
 public:
  // Scene values.
  bool simulation = true;  // run the arrow-key simulation each frame
  bool debugLog = false;   // one log line for every gesture raised

  // The last report, written on the service library's thread. Each field is stored whole; the five
  // are not one unit, so a reader may see fields of two consecutive reports.
  std::atomic<zorva::TouchType> TouchType{zorva::TouchType::Tap};
  std::atomic<zorva::TouchOperation> TouchOperation{zorva::TouchOperation::Single};
  std::atomic<std::int32_t> XCoordinate{0};
  std::atomic<std::int32_t> YCoordinate{0};
  std::atomic<std::int32_t> Movement{0};

  // Scene values: what each gesture does.
  engine::EventList<> singleTapEvents;
  engine::EventList<> doubleTapEvents;
  engine::EventList<> tripleTapEvents;
  engine::EventList<> LongPressInitial;
  engine::EventList<> LongPressRepeat;
  engine::EventList<> moveEvents;
  engine::EventList<> previousEvents;
  engine::EventList<> nextEvents;
  engine::EventList<> upEvents;
  engine::EventList<> downEvents;

  // No tap series is being counted and no long press is going on: until a key goes down, the
  // arrow-key simulation raises nothing more.
  bool simulationSettled() const { return tapCount == 0 && !isLongTap; }

 protected:
  // Captures the main thread's context, creates the facade, switches the library's logging on,
  // subscribes the handler and only then starts monitoring, which hands the library the handlers
  // of that moment. While the Java VM is still starting, all but the first step wait for it.
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The one way from the service library's threads and from posted actions back to the trigger;
  // the trigger clears it when it is torn down.
  struct Link {
    explicit Link(GlassesTouchSensorEventTrigger* owner) : trigger(owner) {}
    std::mutex mutex;                         // held by a report being stored, and by the teardown that waits for it
    GlassesTouchSensorEventTrigger* trigger;  // changed on the main thread only
  };

  // Creates the facade, switches the library's logging on and starts the library.
  void CreatePlugin();
  void StartLibrary();
  void HandleGlassTouchGestureStatusChanged(const zorva::GlassTouchGestureStatus& status);
  static void RaiseRow(const std::weak_ptr<Link>& link, std::size_t row);
  void SimulateWithKeyboard();
  // A swipe: down, move, up and then the swipe's own list, in one frame.
  void Swipe(engine::EventList<>& swipeEvents, const char* swipeText);
  // Logs text when debugLog is on.
  void DebugLog(const char* text) const;

  std::shared_ptr<Link> link_ = std::make_shared<Link>(this);
  std::shared_ptr<engine::SynchronizationContext> _mainThreadContext;
  std::unique_ptr<zorva::ZorvaPlugin> _zorvaPlugin;

  float elapsedTimeSinceTap = 0;
  float elapsedTimeSinceLongTap = 0;
  const float judgmentTimeForContinuousTap = 0.5f;
  const float longPressRepeatIntervalTime = 0.3f;
  const float judgmentTimeForLongTap = 1.0f;
  bool isLongTap = false;
  std::int32_t tapCount = 0;
};

}  // namespace companion
