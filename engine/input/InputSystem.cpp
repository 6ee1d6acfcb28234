/*
 * Builds devices from registered layouts and feeds them queued state records. A layout is checked
 * when registered, so AddDevice can create its controls without checking again. QueueStateEvent
 * copies a record into a byte queue; Update later swaps the queues and passes each event of an
 * enabled device to Apply, which stamps button changes with the update count and then overwrites
 * the device's state. Buttons compare those stamps with the same count until the next update.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cstring>

#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/input/ButtonControl.h"
#include "engine/input/FourCC.h"
#include "engine/input/Gyroscope.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ValueControl.h"

namespace engine {
namespace {

template <class Control>
bool Matches(std::string_view layout) {
  return layout == Control::layoutName;
}

// Also serves as the check of layout names: RegisterLayout calls it for each item, so an unknown
// name is refused before a device can be built from it.
std::uint32_t StateSizeOf(const InputControlItem& item) {
  if (Matches<ButtonControl>(item.layout)) return ButtonControl::stateSize;
  if (Matches<Vector2Control>(item.layout)) return Vector2Control::stateSize;
  if (Matches<Vector3Control>(item.layout)) return Vector3Control::stateSize;
  if (Matches<QuaternionControl>(item.layout)) return QuaternionControl::stateSize;
  if (Matches<IntegerControl>(item.layout)) return IntegerControl::stateSize;
  throw ArgumentException("Control '" + std::string(item.name) + "' has the unknown layout '" +
                          std::string(item.layout) + "'");
}

std::unique_ptr<InputControl> CreateControl(InputDevice& device, const InputControlItem& item) {
  if (Matches<ButtonControl>(item.layout)) return std::make_unique<ButtonControl>(device, item);
  if (Matches<Vector2Control>(item.layout)) return std::make_unique<Vector2Control>(device, item);
  if (Matches<Vector3Control>(item.layout)) return std::make_unique<Vector3Control>(device, item);
  if (Matches<QuaternionControl>(item.layout)) return std::make_unique<QuaternionControl>(device, item);
  // No test is needed for the last kind, since StateSizeOf has already refused names outside the
  // five.
  return std::make_unique<IntegerControl>(device, item);
}

}  // namespace

// The loop callback captures this, so the system must outlive any run of that stage. Both layouts
// are registered before AddDevice looks them up by class; the other order would throw.
InputSystem::InputSystem(PlayerLoop& loop) {
  loop.AddSystem(SystemStage::Input, [this] { Update(); });
  RegisterLayout<Keyboard>("Keyboard");
  RegisterLayout<Gyroscope>("Gyroscope");
  AddDevice<Keyboard>();
  // A phone's sensors stay off until someone asks for them.
  DisableDevice(AddDevice<Gyroscope>());
}

InputSystem& InputSystem::Current() { return PlayerLoop::Current().Service<InputSystem>(); }

void InputSystem::RegisterLayout(InputControlLayout layout) {
  for (const auto& item : layout.controls) {
    const std::uint32_t size = StateSizeOf(item);
    // A button needs 4 bytes: at offset 0 of a 4-byte record it ends at 4 and passes, at offset 4
    // it would end at 8 and is refused. This keeps the unchecked memcpy in ReadFrom within the
    // record.
    if (item.offset + size > layout.stateSize) {
      throw ArgumentException("Control '" + std::string(item.name) + "' lies outside the state record of layout '" +
                              layout.name + "'");
    }
    // Bits 0 to 31 are valid; shifting a 32-bit word by 32 or more is undefined.
    if (item.bit && (!Matches<ButtonControl>(item.layout) || *item.bit >= 32)) {
      throw ArgumentException("Control '" + std::string(item.name) + "' of layout '" + layout.name +
                              "' has a bit that the input system cannot read");
    }
  }
  // Layout names are unique: a second registration under a name replaces the first in place.
  // Devices already built keep their own controls and format.
  auto same = std::find_if(layouts_.begin(), layouts_.end(),
                           [&](const InputControlLayout& registered) { return registered.name == layout.name; });
  if (same != layouts_.end()) {
    *same = std::move(layout);
  } else {
    layouts_.push_back(std::move(layout));
  }
}

InputDevice& InputSystem::AddDevice(std::type_index deviceType, std::string name) {
  // The latest registration for the class wins.
  auto layout = std::find_if(layouts_.rbegin(), layouts_.rend(),
                             [&](const InputControlLayout& registered) { return registered.deviceType == deviceType; });
  if (layout == layouts_.rend()) {
    throw ArgumentException(std::string("No layout is registered for the device class ") + deviceType.name());
  }
  std::unique_ptr<InputDevice> device = layout->createDevice();
  device->name_ = name.empty() ? layout->name : std::move(name);
  device->layout_ = layout->name;
  device->deviceId_ = nextDeviceId_++;
  device->stateFormat_ = layout->stateFormat;
  // The record gets its full size here, and QueueStateEvent later compares incoming records with
  // that size.
  device->state_.assign(layout->stateSize, std::byte{0});
  for (const auto& item : layout->controls) {
    device->controls_.push_back(CreateControl(*device, item));
    // These pointers don't own the buttons; controls_ does. They spare Apply a cast per control
    // for each event.
    if (auto* button = dynamic_cast<ButtonControl*>(device->controls_.back().get())) device->buttons_.push_back(button);
  }
  // Must follow the loop, because derived devices look up their controls here. If it throws, the
  // device is destroyed and never enters the list.
  device->FinishSetup();
  devices_.push_back(std::move(device));
  return *devices_.back();
}

void InputSystem::QueueStateEvent(InputDevice* device, std::uint32_t format, std::span<const std::byte> state,
                                  double time) {
  // Comparing the pointer as well as the id refuses a device of another input system that happens
  // to have the same number.
  if (device == nullptr || FindDevice(device->deviceId()) != device) {
    throw ArgumentException("Cannot queue a state event: the device does not exist");
  }
  if (device->stateFormat_ != format || device->state_.size() != state.size()) {
    throw ArgumentException("State format '" + FourCCText(format) + "' does not match the format '" +
                            FourCCText(device->stateFormat_) + "' of device '" + device->name() + "'");
  }
  // The offset is the byte queue's size before the insert below, so this entry must be made first.
  // With 4 bytes already queued, a 4-byte record gets offset 4 and the queue grows to 8.
  queue_.push_back({device->deviceId(), format, time < 0 ? static_cast<double>(Time::unscaledTime()) : time,
                    queueBytes_.size(), state.size()});
  queueBytes_.insert(queueBytes_.end(), state.begin(), state.end());
}

void InputSystem::Update() {
  // Counted first, so that stamps set in this update equal the count that buttons compare with for
  // the rest of the frame.
  ++updateCount_;
  onBeforeUpdate();
  // Swapping after onBeforeUpdate lets events queued by its handlers take part in this update,
  // while those queued from onEvent land in the other buffers and wait.
  applying_.swap(queue_);
  applyingBytes_.swap(queueBytes_);
  for (const auto& event : applying_) {
    InputDevice* device = FindDevice(event.deviceId);
    // Events for a disabled device are dropped, not kept until it is enabled. The check is made
    // when the event is applied, not when it is queued.
    if (device == nullptr || !device->enabled()) continue;
    Apply(*device, event, std::span(applyingBytes_).subspan(event.offset, event.size));
  }
  applying_.clear();
  applyingBytes_.clear();
}

void InputSystem::Apply(InputDevice& device, const QueuedEvent& event, std::span<const std::byte> state) {
  // Handlers run before the copy below, so they find the new record in the event and the previous
  // one in the device.
  onEvent(InputStateEvent{device, event.stateFormat, event.time, state});
  // Each event is compared with the state left by the one before it. If a button's bit goes 0, 1,
  // 0 over two events of one update, both stamps are set although the button ends up released.
  for (ButtonControl* button : device.buttons_) {
    const bool was = button->IsPressedIn(device.state_);
    const bool is = button->IsPressedIn(state);
    if (is && !was) button->pressedInUpdate_ = updateCount_;
    if (was && !is) button->releasedInUpdate_ = updateCount_;
  }
  // Comes after the comparison, which needs the old bytes. Sizes are equal because QueueStateEvent
  // refused any other.
  std::memcpy(device.state_.data(), state.data(), state.size());
  device.lastUpdateTime_ = event.time;
}

InputDevice* InputSystem::FindDevice(int deviceId) const {
  for (const auto& device : devices_) {
    if (device->deviceId() == deviceId) return device.get();
  }
  return nullptr;
}

}  // namespace engine
