/*
 * Carries Wi-Fi band changes and request replies from Java to one of two handlers. The constructor
 * chosen decides which handler is set; a call for the other one is converted and then dropped.
 */
#include "glasses/GlassWifiBandStatusCallback.h"

#include "glasses/StatusCode.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&GlassWifiBandStatusCallback::onGlassWifiBandStatusChanged>(
        "onGlassWifiBandStatusChanged"),
    engine::JavaProxy::Method::Of<&GlassWifiBandStatusCallback::onGlassWifiBand>("onGlassWifiBand"),
};

}  // namespace

GlassWifiBandStatusCallback::GlassWifiBandStatusCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

GlassWifiBandStatusCallback::GlassWifiBandStatusCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void GlassWifiBandStatusCallback::onGlassWifiBandStatusChanged(engine::JavaObject glassWifiBandStatus) {
  // The code is cast without a check: 2 becomes GHZ_5.
  const auto value = StatusCode::Of<GlassWifiBandStatus>(glassWifiBandStatus);
  if (_changeCallback) _changeCallback(value);
}

void GlassWifiBandStatusCallback::onGlassWifiBand(engine::JavaObject result) {
  // A refused request or a null result still reaches the handler, with the band at its zero value,
  // DISCONNECTED, so handlers must test State() before using Data().
  const auto value = Result<GlassWifiBandStatus>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
