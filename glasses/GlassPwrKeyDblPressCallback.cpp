/*
 * Passes the power key's double press from Java to the handler given at construction. The call
 * carries no data, so nothing is converted, and an empty handler makes it do nothing.
 */
#include "glasses/GlassPwrKeyDblPressCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&GlassPwrKeyDblPressCallback::onGlassPwrKeyDblPress>("onGlassPwrKeyDblPress"),
};

}  // namespace

GlassPwrKeyDblPressCallback::GlassPwrKeyDblPressCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

void GlassPwrKeyDblPressCallback::onGlassPwrKeyDblPress() {
  if (_changeCallback) _changeCallback();
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
