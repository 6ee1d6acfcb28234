/*
 * Receives two Java calls by name through a method table, converts the argument and passes the
 * value to a handler. Each constructor fills one handler and leaves the other empty, so an
 * instance serves either changes or a reply. Both paths run inside CallbackGuard, each with its
 * own log prefix.
 */
#include "glasses/GlassStatusCallback.h"

#include "glasses/CallbackGuard.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&GlassStatusCallback::onGlassStatusChanged>("onGlassStatusChanged"),
    engine::JavaProxy::Method::Of<&GlassStatusCallback::onGlassStatus>("onGlassStatus"),
};

}  // namespace

GlassStatusCallback::GlassStatusCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

GlassStatusCallback::GlassStatusCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

void GlassStatusCallback::onGlassStatusChanged(engine::JavaObject glassStatus) {
  CallbackGuard::Run("Error in GlassStatusChanged: ", [&] {
    const auto value = GlassStatus::Convert(glassStatus);
    if (_changeCallback) _changeCallback(value);
  });
}

void GlassStatusCallback::onGlassStatus(engine::JavaObject result) {
  CallbackGuard::Run("Error in GlassStatusAsync: ", [&] {
    // A refusal does not throw but becomes a Result with its state, so the handler runs for it
    // too.
    const auto value = Result<GlassStatus>::Convert(result);
    if (_asyncCallback) _asyncCallback(value);
  });
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
