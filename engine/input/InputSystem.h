#pragma once
// The input-device system of a player loop: registered device layouts, the device list and the
// queue of state events, which it applies once per frame at the loop's input stage. It starts
// with the platform's own devices, a keyboard and a gyroscope. Main thread only.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/events/Delegate.h"
#include "engine/input/InputControlLayout.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputStateEvent.h"
#include "engine/input/InputStateTypeInfo.h"

namespace engine {

class PlayerLoop;

class InputSystem {
 public:
  explicit InputSystem(PlayerLoop& loop);
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  // The input system of the current player loop.
  static InputSystem& Current();

  // Registers (or replaces) the layout of a device class whose state record is TDevice::StateType.
  // Throws ArgumentException when the record declares a control the system cannot build.
  template <class TDevice>
  requires InputStateTypeInfo<typename TDevice::StateType>
  void RegisterLayout(std::string name) {
    using State = typename TDevice::StateType;
    const auto controls = State::Controls();
    RegisterLayout(InputControlLayout{std::move(name),
                                      std::type_index(typeid(TDevice)),
                                      [] { return std::unique_ptr<InputDevice>(new TDevice()); },
                                      State().format(),
                                      sizeof(State),
                                      {controls.begin(), controls.end()}});
  }

  // Adds a device of the layout registered for TDevice, named after the layout unless a name is
  // given; throws ArgumentException when no layout is registered for it.
  template <class TDevice>
  TDevice& AddDevice(std::string name = {}) {
    return static_cast<TDevice&>(AddDevice(std::type_index(typeid(TDevice)), std::move(name)));
  }

  const std::vector<std::unique_ptr<InputDevice>>& devices() const { return devices_; }

  // The first device of class TDevice (or of a class derived from it), or nullptr.
  template <class TDevice>
  TDevice* GetDevice() const {
    for (const auto& device : devices_) {
      if (auto* match = dynamic_cast<TDevice*>(device.get())) return match;
    }
    return nullptr;
  }

  void EnableDevice(InputDevice& device) { device.enabled_ = true; }
  void DisableDevice(InputDevice& device) { device.enabled_ = false; }

  // Queues a copy of the record for the device, applied at the next input update. A negative
  // time stamp means now. Throws ArgumentException when the device does not exist in this system
  // or its layout takes another record.
  template <InputStateTypeInfo TState>
  void QueueStateEvent(InputDevice* device, const TState& state, double time = -1) {
    QueueStateEvent(device, state.format(), std::as_bytes(std::span(&state, 1)), time);
  }

  // Applies the queued events in order; the player loop calls it once per frame.
  void Update();
  // Input updates run so far: 1 during the first frame.
  std::uint64_t updateCount() const { return updateCount_; }

  // Raised at the start of each update, before the queue is applied: the place to feed events
  // that belong to this frame.
  Delegate<void()> onBeforeUpdate;
  // Raised for each event as it is applied.
  Delegate<void(const InputStateEvent&)> onEvent;

 private:
  struct QueuedEvent {
    int deviceId;
    std::uint32_t stateFormat;
    double time;
    std::size_t offset;  // of its bytes in the byte queue
    std::size_t size;
  };

  void RegisterLayout(InputControlLayout layout);
  InputDevice& AddDevice(std::type_index deviceType, std::string name);
  void QueueStateEvent(InputDevice* device, std::uint32_t format, std::span<const std::byte> state, double time);
  void Apply(InputDevice& device, const QueuedEvent& event, std::span<const std::byte> state);
  InputDevice* FindDevice(int deviceId) const;

  std::vector<InputControlLayout> layouts_;
  std::vector<std::unique_ptr<InputDevice>> devices_;
  int nextDeviceId_ = 1;
  std::uint64_t updateCount_ = 0;
  // Two queues, swapped at each update, so that their storage is reused frame after frame and an
  // event queued while the queue is applied waits for the next update.
  std::vector<QueuedEvent> queue_;
  std::vector<std::byte> queueBytes_;
  std::vector<QueuedEvent> applying_;
  std::vector<std::byte> applyingBytes_;
};

}  // namespace engine
