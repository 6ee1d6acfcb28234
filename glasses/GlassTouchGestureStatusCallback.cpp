/*
 * Forwards Java touch reports, converted to GlassTouchGestureStatus, to the change handler given
 * at construction.
 */
#include "glasses/GlassTouchGestureStatusCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&GlassTouchGestureStatusCallback::onGlassTouchGestureStatusChanged>(
        "onGlassTouchGestureStatusChanged"),
};

}  // namespace

GlassTouchGestureStatusCallback::GlassTouchGestureStatusCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

void GlassTouchGestureStatusCallback::onGlassTouchGestureStatusChanged(engine::JavaLocalObject glassTouchGestureStatus) {
  // Conversion comes before the handler test, so a null report throws
  // engine::NullReferenceException even when no handler is set, and nothing in this method catches
  // it.
  const auto value = GlassTouchGestureStatus::Convert(glassTouchGestureStatus);
  if (_changeCallback) _changeCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
