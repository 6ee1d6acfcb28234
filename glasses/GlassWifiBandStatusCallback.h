#pragma once
// Implements the service library's GlassWifiBandStatusCallback: Wi-Fi band changes, and the reply of one
// GetGlassWifiBandAsync request.

#include <string_view>

#include "glasses/GlassWifiBandStatus.h"
#include "glasses/StatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassWifiBandStatusCallback : public StatusCallback<GlassWifiBandStatusCallback, GlassWifiBandStatus> {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassWifiBandStatusCallback";
  static constexpr StatusMethod Changed{"onGlassWifiBandStatusChanged"};
  static constexpr StatusMethod Reply{"onGlassWifiBand"};

  using StatusCallback::StatusCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
