#pragma once
// Implements the service library's GlassWifiRssiStatusCallback: Wi-Fi signal changes, and the reply of one
// GetGlassWifiRssiAsync request.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/GlassWifiRssiStatus.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassWifiRssiStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassWifiRssiStatusCallback";

  using ChangeHandler = engine::Delegate<void(GlassWifiRssiStatus)>;
  using AsyncHandler = engine::Delegate<void(const Result<GlassWifiRssiStatus>&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit GlassWifiRssiStatusCallback(ChangeHandler changeCallback);
  // The asynchronous form, built for one request, with its reply wrapper.
  explicit GlassWifiRssiStatusCallback(AsyncHandler asyncCallback);

  void onGlassWifiRssiStatusChanged(engine::JavaObject glassWifiRssiStatus);
  void onGlassWifiRssi(engine::JavaObject result);

 private:
  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
