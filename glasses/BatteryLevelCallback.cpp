/*
 * Passes battery calls from Java to a native handler. The method table ties each Java method name
 * to a member, and the constructor used decides which of the two handlers is set; the other stays
 * empty and its method then calls nothing.
 */
#include "glasses/BatteryLevelCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&BatteryLevelCallback::onBatteryLevelChanged>("onBatteryLevelChanged"),
    engine::JavaProxy::Method::Of<&BatteryLevelCallback::onBatteryLevel>("onBatteryLevel"),
};

}  // namespace

BatteryLevelCallback::BatteryLevelCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

BatteryLevelCallback::BatteryLevelCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void BatteryLevelCallback::onBatteryLevelChanged(std::int32_t level) {
  if (_changeCallback) _changeCallback(level);
}

void BatteryLevelCallback::onBatteryLevel(engine::JavaLocalObject result) {
  // The Java result is converted even when no handler is waiting for it.
  const auto value = Result<std::int32_t>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
