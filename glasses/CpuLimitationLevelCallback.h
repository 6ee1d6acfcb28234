#pragma once
// Implements the service library's CpuLimitationLevelCallback: CPU limitation changes, and the reply of one
// GetCpuLimitationLevelAsync request.

#include <string_view>

#include "glasses/CpuLimitationLevelStatus.h"
#include "glasses/StatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class CpuLimitationLevelCallback : public StatusCallback<CpuLimitationLevelCallback, CpuLimitationLevelStatus> {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.CpuLimitationLevelCallback";
  static constexpr StatusMethod Changed{"onCpuLimitationLevelChanged"};
  static constexpr StatusMethod Reply{"onCpuLimitationLevel"};

  using StatusCallback::StatusCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
