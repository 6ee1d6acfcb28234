/*
 * Passes the Java reply to one microphone switch on to the C++ handler given at construction, as a
 * converted Result.
 */
#include "glasses/SwitchMicrophoneChangeRequestCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&SwitchMicrophoneChangeRequestCallback::onSwitchMicrophoneChangeResult>(
        "onSwitchMicrophoneChangeResult"),
};

}  // namespace

SwitchMicrophoneChangeRequestCallback::SwitchMicrophoneChangeRequestCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void SwitchMicrophoneChangeRequestCallback::onSwitchMicrophoneChangeResult(engine::JavaLocalObject result) {
  const auto value = Result<SwitchMicrophoneStatus>::Convert(result);
  // The reply has been converted by now, even when the handler is empty and nothing is called.
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
