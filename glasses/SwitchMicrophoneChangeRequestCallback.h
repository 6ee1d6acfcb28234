#pragma once
// Implements the service library's SwitchMicrophoneChangeRequestCallback: the reply of one SwitchMicrophoneAsync
// request.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/Result.h"
#include "glasses/SwitchMicrophoneStatus.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class SwitchMicrophoneChangeRequestCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.SwitchMicrophoneChangeRequestCallback";

  using AsyncHandler = engine::Delegate<void(const Result<SwitchMicrophoneStatus>&)>;

  // The asynchronous form, built for one request, with its reply wrapper.
  explicit SwitchMicrophoneChangeRequestCallback(AsyncHandler asyncCallback);

  void onSwitchMicrophoneChangeResult(engine::JavaLocalObject result);

 private:
  AsyncHandler _asyncCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
