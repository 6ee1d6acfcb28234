#include "companion/touch/GlassesTouchSensorEventTrigger.h"

#include <array>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/java/Jvm.h"
#include "engine/input/Keyboard.h"

namespace companion {
namespace {

using Trigger = GlassesTouchSensorEventTrigger;

// One row for each operation that raises a list, in the order reports are matched.
struct Row {
  zorva::TouchOperation operation;
  engine::EventList<> Trigger::*list;
  const char* text;
};

constexpr std::array<Row, 10> rows{{
    {zorva::TouchOperation::Single, &Trigger::singleTapEvents, "TouchSensor: Single"},
    {zorva::TouchOperation::Double, &Trigger::doubleTapEvents, "TouchSensor: Double"},
    {zorva::TouchOperation::Triple, &Trigger::tripleTapEvents, "TouchSensor: Triple"},
    {zorva::TouchOperation::LongPressInitial, &Trigger::LongPressInitial, "TouchSensor: LongPressInitial"},
    {zorva::TouchOperation::LongPressRepeat, &Trigger::LongPressRepeat, "TouchSensor: LongPressRepeat"},
    {zorva::TouchOperation::Move, &Trigger::moveEvents, "TouchSensor: Move"},
    {zorva::TouchOperation::Previous, &Trigger::previousEvents, "TouchSensor: Previous"},
    {zorva::TouchOperation::Next, &Trigger::nextEvents, "TouchSensor: Next"},
    {zorva::TouchOperation::Up, &Trigger::upEvents, "TouchSensor: Up"},
    {zorva::TouchOperation::Down, &Trigger::downEvents, "TouchSensor: Down"},
}};

}  // namespace

void GlassesTouchSensorEventTrigger::Start() {
  _mainThreadContext = engine::SynchronizationContext::Current();
  // A VM still starting in the background would hold this frame for as long as it takes: the rest
  // of the start-up waits for it on the main thread while frames go on.
  const bool waits = engine::Jvm::WhenStarted([link = std::weak_ptr<Link>(link_), context = _mainThreadContext] {
    context->Post([link] {
      const auto held = link.lock();
      if (held && held->trigger != nullptr) held->trigger->CreatePlugin();
    });
  });
  if (!waits) CreatePlugin();
}

void GlassesTouchSensorEventTrigger::CreatePlugin() {
  _zorvaPlugin = std::make_unique<zorva::ZorvaPlugin>();
  _zorvaPlugin->SetLogEnable(true);
  StartLibrary();
}

void GlassesTouchSensorEventTrigger::StartLibrary() {
  // The library may call back after the trigger is gone: the handler reaches it only through the link.
  _zorvaPlugin->OnGlassTouchGestureStatusChanged() +=
      [link = std::weak_ptr<Link>(link_)](const zorva::GlassTouchGestureStatus& status) {
        const auto held = link.lock();
        if (!held) return;
        std::lock_guard lock(held->mutex);
        if (held->trigger != nullptr) held->trigger->HandleGlassTouchGestureStatusChanged(status);
      };
  _zorvaPlugin->StartMonitoring();
}

void GlassesTouchSensorEventTrigger::Update() {
  if (simulation) SimulateWithKeyboard();
}

void GlassesTouchSensorEventTrigger::OnDestroy() {
  {
    // Waits for a report being stored; no later one gets through.
    std::lock_guard lock(link_->mutex);
    link_->trigger = nullptr;
  }
  if (_zorvaPlugin) _zorvaPlugin->StopMonitoring();
}

void GlassesTouchSensorEventTrigger::HandleGlassTouchGestureStatusChanged(
    const zorva::GlassTouchGestureStatus& status) {
  TouchType = status.Type();
  TouchOperation = status.Operation();
  XCoordinate = status.XCoordinate();
  YCoordinate = status.YCoordinate();
  Movement = status.Movement();
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].operation != status.Operation()) continue;
    // The action carries its own row: the fields may hold a later report by the time it runs.
    _mainThreadContext->Post([link = std::weak_ptr<Link>(link_), row] { RaiseRow(link, row); });
    return;
  }
}

void GlassesTouchSensorEventTrigger::RaiseRow(const std::weak_ptr<Link>& link, std::size_t row) {
  const auto held = link.lock();
  if (!held || held->trigger == nullptr) return;
  (held->trigger->*rows[row].list).Invoke();
  // A target of the list may have destroyed the trigger.
  if (held->trigger != nullptr && held->trigger->debugLog) engine::Debug::Log(rows[row].text);
}

void GlassesTouchSensorEventTrigger::SimulateWithKeyboard() {
  const auto& keyboard = engine::Keyboard::current();
  const auto& down = keyboard.downArrowKey();
  const float deltaTime = engine::Time::deltaTime();

  // The left arrow stands for a swipe to the next item, the right arrow for one to the previous.
  if (keyboard.leftArrowKey().wasPressedThisFrame()) Swipe(nextEvents, "TouchSensor: Next");
  if (keyboard.rightArrowKey().wasPressedThisFrame()) Swipe(previousEvents, "TouchSensor: Previous");

  if (!isLongTap && down.isPressed()) {
    const float held = elapsedTimeSinceLongTap;
    // A press held this long is no tap: the series counted so far is dropped.
    if (held > judgmentTimeForContinuousTap - 0.05f) {
      tapCount = 0;
      elapsedTimeSinceTap = 0;
    }
    if (held > judgmentTimeForLongTap) {
      DebugLog("TouchSensor: LongPressInitial");
      LongPressInitial.Invoke();
      isLongTap = true;
    }
    elapsedTimeSinceLongTap = held + deltaTime;
  }

  if (isLongTap && down.isPressed()) {
    if (elapsedTimeSinceLongTap >= longPressRepeatIntervalTime) {
      DebugLog("TouchSensor: LongPressRepeat");
      LongPressRepeat.Invoke();
      elapsedTimeSinceLongTap = 0;
    }
    elapsedTimeSinceLongTap += deltaTime;
  }

  if (down.wasReleasedThisFrame()) {
    upEvents.Invoke();
    DebugLog("TouchSensor: Up");
    elapsedTimeSinceLongTap = 0;
    isLongTap = false;
  }

  if (down.wasPressedThisFrame()) {
    downEvents.Invoke();
    DebugLog("TouchSensor: Down");
    ++tapCount;
  }

  if (tapCount >= 1) {
    if (elapsedTimeSinceTap > judgmentTimeForContinuousTap) {
      switch (tapCount) {
        case 3:
          DebugLog("TouchSensor: TripleTap");
          tripleTapEvents.Invoke();
          break;
        case 2:
          DebugLog("TouchSensor: DoubleTap");
          doubleTapEvents.Invoke();
          break;
        case 1:
          DebugLog("TouchSensor: SingleTap");
          singleTapEvents.Invoke();
          break;
        default:
          break;  // no gesture for four or more presses; the series ends all the same
      }
      tapCount = 0;
      elapsedTimeSinceTap = 0;
    }
    elapsedTimeSinceTap += deltaTime;
  }
}

void GlassesTouchSensorEventTrigger::Swipe(engine::EventList<>& swipeEvents, const char* swipeText) {
  DebugLog("TouchSensor: Down");
  DebugLog("TouchSensor: Move");
  DebugLog("TouchSensor: Up");
  DebugLog(swipeText);
  downEvents.Invoke();
  moveEvents.Invoke();
  upEvents.Invoke();
  swipeEvents.Invoke();
  elapsedTimeSinceLongTap = 0;
  isLongTap = false;
}

void GlassesTouchSensorEventTrigger::DebugLog(const char* text) const {
  if (debugLog) engine::Debug::Log(text);
}

}  // namespace companion
