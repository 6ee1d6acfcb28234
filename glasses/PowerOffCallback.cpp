/*
 * Passes the Java onPowerOff call, which carries no argument, straight to the handler given at
 * construction.
 */
#include "glasses/PowerOffCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&PowerOffCallback::onPowerOff>("onPowerOff"),
};

}  // namespace

PowerOffCallback::PowerOffCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

void PowerOffCallback::onPowerOff() {
  // With an empty handler the notification has no effect.
  if (_changeCallback) _changeCallback();
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
