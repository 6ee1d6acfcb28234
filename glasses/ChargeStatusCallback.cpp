/*
 * Turns the Java reply to a charge status request into a typed Result and passes it to the handler
 * given at construction.
 */
#include "glasses/ChargeStatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&ChargeStatusCallback::onChargeStatus>("onChargeStatus"),
};

}  // namespace

ChargeStatusCallback::ChargeStatusCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void ChargeStatusCallback::onChargeStatus(engine::JavaLocalObject result) {
  // Conversion comes first, so it runs with an empty handler too.
  const auto value = Result<ChargeStatus>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
