/*
 * Passes CPU limitation calls from Java to a native handler, typed as CpuLimitationLevelStatus.
 * Each constructor fills one handler, for a reply or for changes, and the empty one is skipped.
 */
#include "glasses/CpuLimitationLevelCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&CpuLimitationLevelCallback::onCpuLimitationLevel>("onCpuLimitationLevel"),
    engine::JavaProxy::Method::Of<&CpuLimitationLevelCallback::onCpuLimitationLevelChanged>(
        "onCpuLimitationLevelChanged"),
};

}  // namespace

CpuLimitationLevelCallback::CpuLimitationLevelCallback(AsyncHandler asyncCallback)
    : JavaProxy(JavaInterface, kMethods), _asyncCallback(std::move(asyncCallback)) {}

CpuLimitationLevelCallback::CpuLimitationLevelCallback(ChangeHandler changeCallback)
    : JavaProxy(JavaInterface, kMethods), _changeCallback(std::move(changeCallback)) {}

void CpuLimitationLevelCallback::onCpuLimitationLevel(engine::JavaObject result) {
  const auto value = Result<CpuLimitationLevelStatus>::Convert(result);
  if (_asyncCallback) _asyncCallback(value);
}

void CpuLimitationLevelCallback::onCpuLimitationLevelChanged(engine::JavaObject cpuLimitationLevel) {
  // A change brings the status object itself, not a Result around it, so its code is read with
  // getLevel. The cast checks no range: a code of 7 would reach the handler as a value without an
  // enumerator.
  const auto value = static_cast<CpuLimitationLevelStatus>(cpuLimitationLevel.Call<std::int32_t>("getLevel"));
  if (_changeCallback) _changeCallback(value);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
