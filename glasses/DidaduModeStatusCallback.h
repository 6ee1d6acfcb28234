#pragma once
// Implements the service library's DidaduModeStatusCallback: Didadu mode changes, and the reply of one
// GetDidaduModeStatusAsync request.

#include <string_view>

#include "glasses/DidaduModeStatus.h"
#include "glasses/StatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class DidaduModeStatusCallback : public StatusCallback<DidaduModeStatusCallback, DidaduModeStatus> {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.DidaduModeStatusCallback";
  static constexpr StatusMethod Changed{"onDidaduModeStatusChanged"};
  static constexpr StatusMethod Reply{"onDidaduModeStatus"};

  using StatusCallback::StatusCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
