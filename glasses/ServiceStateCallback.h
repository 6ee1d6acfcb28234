#pragma once
// Implements the service library's ServiceStateCallback: changes of the service's connection state.

#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/ServiceState.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class ServiceStateCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.ServiceStateCallback";

  using Handler = engine::Delegate<void(ServiceState)>;

  // Built when monitoring starts, with the event's handlers of that moment.
  explicit ServiceStateCallback(Handler callback);

  // Never throws back into the library: a failure is logged.
  void onServiceStateChanged(engine::JavaLocalObject serviceState);

 private:
  Handler _callback;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
