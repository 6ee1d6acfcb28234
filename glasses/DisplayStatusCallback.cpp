/*
 * Converts each display change from its Java status object to DisplayStatus and passes it to the
 * handler given at construction.
 */
#include "glasses/DisplayStatusCallback.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&DisplayStatusCallback::onDisplayStatusChanged>("onDisplayStatusChanged"),
};

}  // namespace

DisplayStatusCallback::DisplayStatusCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

void DisplayStatusCallback::onDisplayStatusChanged(engine::JavaLocalObject displayStatus) {
  // The status is converted before the handler is checked, so an empty handler does not skip this
  // step.
  const auto value = StatusCode::Of<DisplayStatus>(displayStatus);
  if (_changeCallback) _changeCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
