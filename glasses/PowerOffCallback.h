#pragma once
// Implements the service library's PowerOffCallback: the power-off notification of the glasses.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class PowerOffCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.PowerOffCallback";

  using ChangeHandler = engine::Delegate<void()>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit PowerOffCallback(ChangeHandler changeCallback);

  void onPowerOff();

 private:
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
