#pragma once
// Implements the service library's GlassStatusCallback: link-state changes of the glasses, and the reply of one
// GetGlassStatusAsync request.

#include <string_view>

#include "glasses/GlassStatus.h"
#include "glasses/StatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassStatusCallback : public StatusCallback<GlassStatusCallback, GlassStatus> {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassStatusCallback";
  static constexpr StatusMethod Changed{"onGlassStatusChanged", "Error in GlassStatusChanged: "};
  static constexpr StatusMethod Reply{"onGlassStatus", "Error in GlassStatusAsync: "};

  using StatusCallback::StatusCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
