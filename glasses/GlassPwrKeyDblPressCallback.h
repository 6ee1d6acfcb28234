#pragma once
// Implements the service library's GlassPwrKeyDblPressCallback: double presses of the power key of the glasses.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassPwrKeyDblPressCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassPwrKeyDblPressCallback";

  using ChangeHandler = engine::Delegate<void()>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit GlassPwrKeyDblPressCallback(ChangeHandler changeCallback);

  void onGlassPwrKeyDblPress();

 private:
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
