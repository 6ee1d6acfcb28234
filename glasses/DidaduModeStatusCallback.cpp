/*
 * Passes Didadu mode calls from Java to a native handler. Changes and replies share one method
 * table but not one handler: the constructor used fills one of them, and a call for the other ends
 * after its conversion.
 */
#include "glasses/DidaduModeStatusCallback.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&DidaduModeStatusCallback::onDidaduModeStatusChanged>("onDidaduModeStatusChanged"),
    engine::JavaProxy::Method::Of<&DidaduModeStatusCallback::onDidaduModeStatus>("onDidaduModeStatus"),
};

}  // namespace

DidaduModeStatusCallback::DidaduModeStatusCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

DidaduModeStatusCallback::DidaduModeStatusCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void DidaduModeStatusCallback::onDidaduModeStatusChanged(engine::JavaObject didaduModeStatus) {
  // A change carries the bare status object, so StatusCode reads it; the reply below is wrapped
  // and goes through Result instead.
  const auto value = StatusCode::Of<DidaduModeStatus>(didaduModeStatus);
  if (_changeCallback) _changeCallback(value);
}

void DidaduModeStatusCallback::onDidaduModeStatus(engine::JavaObject result) {
  const auto value = Result<DidaduModeStatus>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
