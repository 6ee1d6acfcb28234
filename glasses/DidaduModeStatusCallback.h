#pragma once
// Implements the service library's DidaduModeStatusCallback: Didadu mode changes, and the reply of one
// GetDidaduModeStatusAsync request.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/DidaduModeStatus.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class DidaduModeStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.DidaduModeStatusCallback";

  using ChangeHandler = engine::Delegate<void(DidaduModeStatus)>;
  using AsyncHandler = engine::Delegate<void(const Result<DidaduModeStatus>&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit DidaduModeStatusCallback(ChangeHandler changeCallback);
  // The asynchronous form, built for one request, with its reply wrapper.
  explicit DidaduModeStatusCallback(AsyncHandler asyncCallback);

  void onDidaduModeStatusChanged(engine::JavaObject didaduModeStatus);
  void onDidaduModeStatus(engine::JavaObject result);

 private:
  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
