#pragma once
// Implements the service library's GlassTouchGestureStatusCallback: the reports of the touch sensor on the glasses.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/GlassTouchGestureStatus.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassTouchGestureStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassTouchGestureStatusCallback";

  using ChangeHandler = engine::Delegate<void(const GlassTouchGestureStatus&)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit GlassTouchGestureStatusCallback(ChangeHandler changeCallback);

  void onGlassTouchGestureStatusChanged(engine::JavaLocalObject glassTouchGestureStatus);

 private:
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
