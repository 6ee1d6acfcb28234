#pragma once
// Implements the service library's CpuLimitationLevelCallback: CPU limitation changes, and the reply of one
// GetCpuLimitationLevelAsync request.

#include <cstdint>
#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/CpuLimitationLevelStatus.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class CpuLimitationLevelCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.CpuLimitationLevelCallback";

  using ChangeHandler = engine::Delegate<void(CpuLimitationLevelStatus)>;
  using AsyncHandler = engine::Delegate<void(const Result<CpuLimitationLevelStatus>&)>;

  // The asynchronous form, built for one request, with its reply wrapper.
  explicit CpuLimitationLevelCallback(AsyncHandler asyncCallback);
  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit CpuLimitationLevelCallback(ChangeHandler changeCallback);

  void onCpuLimitationLevel(engine::JavaObject result);
  void onCpuLimitationLevelChanged(engine::JavaObject cpuLimitationLevel);

 private:
  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
