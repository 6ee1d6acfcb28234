/*
 * Carries Wi-Fi signal levels from Java to native handlers, by a bare code object for a change and
 * by a full result object for a reply. An instance holds one handler, set by its constructor.
 */
#include "glasses/GlassWifiRssiStatusCallback.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&GlassWifiRssiStatusCallback::onGlassWifiRssiStatusChanged>(
        "onGlassWifiRssiStatusChanged"),
    engine::JavaProxy::Method::Of<&GlassWifiRssiStatusCallback::onGlassWifiRssi>("onGlassWifiRssi"),
};

}  // namespace

GlassWifiRssiStatusCallback::GlassWifiRssiStatusCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

GlassWifiRssiStatusCallback::GlassWifiRssiStatusCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void GlassWifiRssiStatusCallback::onGlassWifiRssiStatusChanged(engine::JavaObject glassWifiRssiStatus) {
  // A code of 3 becomes LEVEL3; a code outside 0 to 5 keeps its number and matches no enumerator.
  const auto value = StatusCode::Of<GlassWifiRssiStatus>(glassWifiRssiStatus);
  if (_changeCallback) _changeCallback(value);
}

void GlassWifiRssiStatusCallback::onGlassWifiRssi(engine::JavaObject result) {
  // Success without data also yields DISCONNECTED, so Success alone does not prove that a level
  // was delivered; ErrorMessage() may then hold a text.
  const auto value = Result<GlassWifiRssiStatus>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
