#pragma once
// Implements the service library's ChargeStatusCallback: the reply of one GetChargeStatusAsync request.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/ChargeStatus.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class ChargeStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.ChargeStatusCallback";

  using AsyncHandler = engine::Delegate<void(const Result<ChargeStatus>&)>;

  // The asynchronous form, built for one request, with its reply wrapper.
  explicit ChargeStatusCallback(AsyncHandler asyncCallback);

  void onChargeStatus(engine::JavaLocalObject result);

 private:
  AsyncHandler _asyncCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
