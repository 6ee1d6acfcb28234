#pragma once
// Implements the service library's BatteryLevelCallback: battery level changes, and the reply of one
// GetBatteryLevelAsync request.

#include <cstdint>
#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class BatteryLevelCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.BatteryLevelCallback";

  using ChangeHandler = engine::Delegate<void(std::int32_t)>;
  using AsyncHandler = engine::Delegate<void(const Result<std::int32_t>&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit BatteryLevelCallback(ChangeHandler changeCallback);
  // The asynchronous form, built for one request, with its reply wrapper.
  explicit BatteryLevelCallback(AsyncHandler asyncCallback);

  void onBatteryLevelChanged(std::int32_t level);
  void onBatteryLevel(engine::JavaLocalObject result);

 private:
  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
