#pragma once
// Implements the service library's DidaduModeChangeRequestCallback: the reply of one DidaduModeOnAsync or
// DidaduModeOffAsync request.

#include <cstdint>
#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class DidaduModeChangeRequestCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.DidaduModeChangeRequestCallback";

  using AsyncHandler = engine::Delegate<void(const Result<std::int32_t>&)>;

  // The asynchronous form, built for one request, with its reply wrapper.
  explicit DidaduModeChangeRequestCallback(AsyncHandler asyncCallback);

  void onDidaduModeChangeResult(engine::JavaLocalObject result);

 private:
  AsyncHandler _asyncCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
