#pragma once
// Implements the service library's DisplayStatusCallback: display changes of the glasses.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/DisplayStatus.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class DisplayStatusCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.DisplayStatusCallback";

  using ChangeHandler = engine::Delegate<void(DisplayStatus)>;

  // The change form, built when monitoring starts, with the event's handlers of that moment.
  explicit DisplayStatusCallback(ChangeHandler changeCallback);

  void onDisplayStatusChanged(engine::JavaLocalObject displayStatus);

 private:
  ChangeHandler _changeCallback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
