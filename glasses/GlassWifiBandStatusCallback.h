#pragma once
// Implements the service library's GlassWifiBandStatusCallback: Wi-Fi band changes, and the reply of one
// GetGlassWifiBandAsync request.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/GlassWifiBandStatus.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassWifiBandStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassWifiBandStatusCallback";

  using ChangeHandler = engine::Delegate<void(GlassWifiBandStatus)>;
  using AsyncHandler = engine::Delegate<void(const Result<GlassWifiBandStatus>&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit GlassWifiBandStatusCallback(ChangeHandler changeCallback);
  // The asynchronous form, built for one request, with its reply wrapper.
  explicit GlassWifiBandStatusCallback(AsyncHandler asyncCallback);

  void onGlassWifiBandStatusChanged(engine::JavaObject glassWifiBandStatus);
  void onGlassWifiBand(engine::JavaObject result);

 private:
  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
