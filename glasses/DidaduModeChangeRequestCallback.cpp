/*
 * Turns the Java result of a mode change request into a Result holding an integer and passes it to
 * the handler given at construction.
 */
#include "glasses/DidaduModeChangeRequestCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&DidaduModeChangeRequestCallback::onDidaduModeChangeResult>(
        "onDidaduModeChangeResult"),
};

}  // namespace

DidaduModeChangeRequestCallback::DidaduModeChangeRequestCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void DidaduModeChangeRequestCallback::onDidaduModeChangeResult(engine::JavaLocalObject result) {
  // The number stays a plain integer here; no enum is applied to it.
  const auto value = Result<std::int32_t>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
