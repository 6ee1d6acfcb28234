/*
 * Converts the Java code object of a connection change to ServiceState, so that code 1 becomes
 * Connected, and passes it to the handler given at construction.
 */
#include "glasses/ServiceStateCallback.h"

#include "glasses/CallbackGuard.h"
#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&ServiceStateCallback::onServiceStateChanged>("onServiceStateChanged"),
};

}  // namespace

ServiceStateCallback::ServiceStateCallback(Handler callback)
    : JavaProxy(JavaInterface, kMethods), _callback(std::move(callback)) {}

void ServiceStateCallback::onServiceStateChanged(engine::JavaLocalObject serviceState) {
  CallbackGuard::Run("Error in ServiceStateCallback: ", [&] {
    const auto value = StatusCode::Of<ServiceState>(serviceState);
    // The handler runs inside the guard as well, so its exceptions are treated like a failed
    // conversion.
    if (_callback) _callback(value);
  });
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
