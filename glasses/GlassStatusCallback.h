#pragma once
// Implements the service library's GlassStatusCallback: link-state changes of the glasses, and the reply of one
// GetGlassStatusAsync request.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/GlassStatus.h"
#include "glasses/Result.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassStatusCallback";

  using ChangeHandler = engine::Delegate<void(const GlassStatus&)>;
  using AsyncHandler = engine::Delegate<void(const Result<GlassStatus>&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit GlassStatusCallback(ChangeHandler changeCallback);
  // The asynchronous form, built for one request, with its reply wrapper.
  explicit GlassStatusCallback(AsyncHandler asyncCallback);

  void onGlassStatusChanged(engine::JavaObject glassStatus);
  void onGlassStatus(engine::JavaObject result);

 private:
  AsyncHandler _asyncCallback;
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
