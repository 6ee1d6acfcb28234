#pragma once
// Implements the service library's GlassWifiRssiStatusCallback: Wi-Fi signal changes, and the reply of one
// GetGlassWifiRssiAsync request.

#include <string_view>

#include "glasses/GlassWifiRssiStatus.h"
#include "glasses/StatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassWifiRssiStatusCallback : public StatusCallback<GlassWifiRssiStatusCallback, GlassWifiRssiStatus> {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassWifiRssiStatusCallback";
  static constexpr StatusMethod Changed{"onGlassWifiRssiStatusChanged"};
  static constexpr StatusMethod Reply{"onGlassWifiRssi"};

  using StatusCallback::StatusCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
