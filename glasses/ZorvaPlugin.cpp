/*
 * Forwards the glasses operations by method name to one Java library object and turns its replies
 * into C++ values. Most blocking requests go through Request, and asynchronous ones that expect a
 * Result go through RequestAsync, which builds a Java proxy for that single call. Notifications
 * take a separate path: StartMonitoring hands the library one proxy per event, filled with the
 * handlers subscribed at that moment, and StopMonitoring takes them back. Handlers therefore have
 * to be subscribed before StartMonitoring to be reached.
 */
#include "glasses/ZorvaPlugin.h"

#include "engine/java/JavaClass.h"
#include "glasses/BatteryLevelCallback.h"
#include "glasses/ChargeStatusCallback.h"
#include "glasses/CpuLimitationLevelCallback.h"
#include "glasses/DidaduModeChangeRequestCallback.h"
#include "glasses/DidaduModeStatusCallback.h"
#include "glasses/DisplayStatusCallback.h"
#include "glasses/GlassPwrKeyDblPressCallback.h"
#include "glasses/GlassStatusCallback.h"
#include "glasses/GlassTouchGestureStatusCallback.h"
#include "glasses/GlassWifiBandStatusCallback.h"
#include "glasses/GlassWifiRssiStatusCallback.h"
#include "glasses/PowerOffCallback.h"
#include "glasses/ServiceStateCallback.h"
#include "glasses/SwitchMicrophoneChangeRequestCallback.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr std::string_view kLibraryClass = "com.kelvodar.devices.android.zorvalibrary.ZorvaLibrary";
// The engine player's Java class, where it publishes its current activity.
constexpr std::string_view kPlayerClass = "com.modelviewer.engine.player.EnginePlayer";

// Looks the activity up anew at each call. The constructors keep the result, while
// TransitionToZorvaAppInDidaduMode asks again.
engine::JavaObject ReadHostActivity() {
  return engine::JavaClass(kPlayerClass).GetStatic<engine::JavaObject>("currentActivity");
}

// Enumerations cross to Java as plain 32-bit integers, the counterpart of StatusCode, which casts
// the numbers back.
std::int32_t Code(auto value) { return static_cast<std::int32_t>(value); }

}  // namespace

// Members are initialized in declaration order, the activity first, so if reading it throws, the
// library object is never created.
ZorvaPlugin::ZorvaPlugin() : _activity(ReadHostActivity()), _library(kLibraryClass) {}

// Only the library object is left out. The host activity is still read, so the player class has to
// be reachable here too.
ZorvaPlugin::ZorvaPlugin(WithoutLibrary) : _activity(ReadHostActivity()) {}

// Event is a pointer to a member fixed at compile time, which makes each instantiation a plain
// function that fits in a table row. The proxy gets a snapshot, so a handler added afterwards is
// not called through it.
template <class Proxy, auto Event>
std::shared_ptr<engine::JavaProxy> ZorvaPlugin::ChangeProxy(const ZorvaPlugin& plugin) {
  return std::make_shared<Proxy>((plugin.*Event).Snapshot());
}

// Setter, proxy type and event of a row have to belong together. Starting and stopping both walk
// this table, so a row added here is both registered and cleared. Charge status has no row because
// the facade offers it only as a request, not as an event.
const ZorvaPlugin::Registration ZorvaPlugin::kRegistrations[] = {
    {"setServiceStateCallback", &ChangeProxy<ServiceStateCallback, &ZorvaPlugin::serviceStateChanged_>},
    {"setGlassStatusCallback", &ChangeProxy<GlassStatusCallback, &ZorvaPlugin::glassStatusChanged_>},
    {"setBatteryLevelCallback", &ChangeProxy<BatteryLevelCallback, &ZorvaPlugin::batteryLevelChanged_>},
    {"setDidaduModeStatusCallback", &ChangeProxy<DidaduModeStatusCallback, &ZorvaPlugin::didaduModeStatusChanged_>},
    {"setDisplayStatusCallback", &ChangeProxy<DisplayStatusCallback, &ZorvaPlugin::displayStatusChanged_>},
    {"setPowerOffCallback", &ChangeProxy<PowerOffCallback, &ZorvaPlugin::powerOffChanged_>},
    {"setGlassTouchGestureStatusCallback",
     &ChangeProxy<GlassTouchGestureStatusCallback, &ZorvaPlugin::glassTouchGestureStatusChanged_>},
    {"setGlassWifiRssiStatusCallback",
     &ChangeProxy<GlassWifiRssiStatusCallback, &ZorvaPlugin::glassWifiRssiStatusChanged_>},
    {"setGlassWifiBandStatusCallback",
     &ChangeProxy<GlassWifiBandStatusCallback, &ZorvaPlugin::glassWifiBandStatusChanged_>},
    {"setGlassPwrKeyDblPressCallback", &ChangeProxy<GlassPwrKeyDblPressCallback, &ZorvaPlugin::glassPwrKeyDblPress_>},
    {"setCpuLimitationLevelCallback",
     &ChangeProxy<CpuLimitationLevelCallback, &ZorvaPlugin::cpuLimitationLevelChanged_>},
};

// The callbacks are set before startMonitoring so that they are in place when the library begins
// to report. Calling this again builds new proxies from the handlers subscribed by then.
void ZorvaPlugin::StartMonitoring() {
  for (const auto& row : kRegistrations) {
    if (!_library) return;
    _library.Call(row.setter, row.changeProxy(*this));
  }
  if (_library) _library.Call("startMonitoring", _activity);
}

// Mirrors StartMonitoring in reverse: the library is told to stop first, and only then is each
// setter given null to drop its proxy.
void ZorvaPlugin::StopMonitoring() {
  if (!_library) return;
  _library.Call("stopMonitoring", _activity);
  for (const auto& row : kRegistrations) {
    if (!_library) return;
    _library.Call(row.setter, nullptr);
  }
}

void ZorvaPlugin::SetLogEnable(bool enabled) {
  if (_library) _library.Call("setLogEnable", enabled);
}

template <class T, class... Args>
Result<T> ZorvaPlugin::Request(std::string_view method, const Args&... args) {
  // Stays empty without a library, so Convert sees the same thing as for a null reply and decides
  // what Result that becomes.
  engine::JavaLocalObject reply;
  if (_library) reply = _library.Call<engine::JavaLocalObject>(method, args...);
  return Result<T>::Convert(reply);
}

// Callers name only Proxy; T follows from the type of onResult.
template <class Proxy, class T, class... Args>
void ZorvaPlugin::RequestAsync(std::string_view method, ReplyHandler<T> onResult, const Args&... args) {
  typename Proxy::AsyncHandler reply;
  reply += [onResult = std::move(onResult)](const Result<T>& result) {
    // An empty onResult is allowed: the reply still arrives at the proxy and is then dropped.
    if (onResult) onResult(result);
  };
  auto proxy = std::make_shared<Proxy>(std::move(reply));
  // Without a library the proxy is discarded and onResult is never called, so a caller must not
  // wait for it unconditionally.
  if (!_library) return;
  // The proxy goes last, after the request's own arguments: switchMicrophoneAsync receives three
  // integers, then the callback.
  _library.Call(method, args..., proxy);
}

Result<std::string> ZorvaPlugin::CheckVersionConsistency() { return Request<std::string>("checkVersionConsistency"); }

Result<GlassStatus> ZorvaPlugin::GetGlassStatus() { return Request<GlassStatus>("getGlassStatus"); }

void ZorvaPlugin::GetGlassStatusAsync(ReplyHandler<GlassStatus> onResult) {
  RequestAsync<GlassStatusCallback>("getGlassStatusAsync", std::move(onResult));
}

Result<std::int32_t> ZorvaPlugin::GetBatteryLevel() { return Request<std::int32_t>("getBatteryLevel"); }

void ZorvaPlugin::GetBatteryLevelAsync(ReplyHandler<std::int32_t> onResult) {
  // The battery event registers this proxy type too, but the object built here is a separate one,
  // for this request alone.
  RequestAsync<BatteryLevelCallback>("getBatteryLevelAsync", std::move(onResult));
}

Result<ChargeStatus> ZorvaPlugin::GetChargeStatus() { return Request<ChargeStatus>("getChargeStatus"); }

void ZorvaPlugin::GetChargeStatusAsync(ReplyHandler<ChargeStatus> onResult) {
  RequestAsync<ChargeStatusCallback>("getChargeStatusAsync", std::move(onResult));
}

Result<std::int32_t> ZorvaPlugin::DidaduModeOn() { return Request<std::int32_t>("didaduModeOn"); }

void ZorvaPlugin::DidaduModeOnAsync(ReplyHandler<std::int32_t> onResult) {
  // Switching on and off share this proxy type, whose reply is an integer rather than a
  // DidaduModeStatus.
  RequestAsync<DidaduModeChangeRequestCallback>("didaduModeOnAsync", std::move(onResult));
}

Result<std::int32_t> ZorvaPlugin::DidaduModeOff() { return Request<std::int32_t>("didaduModeOff"); }

void ZorvaPlugin::DidaduModeOffAsync(ReplyHandler<std::int32_t> onResult) {
  RequestAsync<DidaduModeChangeRequestCallback>("didaduModeOffAsync", std::move(onResult));
}

Result<SwitchMicrophoneStatus> ZorvaPlugin::SwitchMicrophone(MicMode wearingMicMode, MicMode frontMicMode,
                                                             MixMode mixMode) {
  return Request<SwitchMicrophoneStatus>("switchMicrophone", Code(wearingMicMode), Code(frontMicMode), Code(mixMode));
}

void ZorvaPlugin::SwitchMicrophoneAsync(MicMode wearingMicMode, MicMode frontMicMode, MixMode mixMode,
                                        ReplyHandler<SwitchMicrophoneStatus> onResult) {
  // The handler moves ahead of the codes here because RequestAsync takes the Java arguments as its
  // trailing pack.
  RequestAsync<SwitchMicrophoneChangeRequestCallback>("switchMicrophoneAsync", std::move(onResult),
                                                      Code(wearingMicMode), Code(frontMicMode), Code(mixMode));
}

Result<GlassWifiRssiStatus> ZorvaPlugin::GetGlassWifiRssi() { return Request<GlassWifiRssiStatus>("getGlassWifiRssi"); }

void ZorvaPlugin::GetGlassWifiRssiAsync(ReplyHandler<GlassWifiRssiStatus> onResult) {
  RequestAsync<GlassWifiRssiStatusCallback>("getGlassWifiRssiAsync", std::move(onResult));
}

Result<GlassWifiBandStatus> ZorvaPlugin::GetGlassWifiBand() { return Request<GlassWifiBandStatus>("getGlassWifiBand"); }

void ZorvaPlugin::GetGlassWifiBandAsync(ReplyHandler<GlassWifiBandStatus> onResult) {
  RequestAsync<GlassWifiBandStatusCallback>("getGlassWifiBandAsync", std::move(onResult));
}

Result<CpuLimitationLevelStatus> ZorvaPlugin::GetCpuLimitationLevel() {
  return Request<CpuLimitationLevelStatus>("getCpuLimitationLevel");
}

void ZorvaPlugin::GetCpuLimitationLevelAsync(ReplyHandler<CpuLimitationLevelStatus> onResult) {
  RequestAsync<CpuLimitationLevelCallback>("getCpuLimitationLevelAsync", std::move(onResult));
}

// The caller's callback goes to Java directly, without the wrapper RequestAsync adds, and the
// activity kept since construction goes first. The audio parameters are passed on unchecked.
void ZorvaPlugin::StartGlassMicRecordAsync(bool batchMode, std::int32_t samplingRate, std::int32_t channel,
                                           std::int32_t bitDepth,
                                           std::shared_ptr<GlassMicAudioCallback> audioDataCallback) {
  if (_library) {
    _library.Call("startGlassMicRecordAsync", _activity, batchMode, samplingRate, channel, bitDepth, audioDataCallback);
  }
}

void ZorvaPlugin::StopGlassMicRecord() {
  if (_library) _library.Call("stopGlassMicRecord");
}

Result<DidaduModeStatus> ZorvaPlugin::TransitionToZorvaAppInDidaduMode() {
  // Read afresh rather than taken from _activity, since the current activity may have changed
  // since construction. This happens before the library test, so a failing read throws even
  // without a library.
  const auto activity = ReadHostActivity();
  engine::JavaLocalObject reply;
  if (_library) reply = _library.Call<engine::JavaLocalObject>("transitionToZorvaAppInDidaduMode", activity);
  // Does not use Request, because an empty reply has a fixed answer here: state Unknown with mode
  // Off.
  if (!reply) return Result<DidaduModeStatus>(State::Unknown, DidaduModeStatus::Off, std::nullopt);
  return Result<DidaduModeStatus>::Convert(reply);
}

// An empty string stands for three cases the caller cannot tell apart: no library, a null reply,
// or a null string from toString.
std::string ZorvaPlugin::GetVersion() {
  if (!_library) return "";
  const auto reply = _library.Call<engine::JavaLocalObject>("getVersion");
  if (!reply) return "";
  return reply.Call<std::optional<std::string>>("toString").value_or("");
}

Result<DidaduModeStatus> ZorvaPlugin::GetDidaduModeStatus() { return Request<DidaduModeStatus>("getDidaduModeStatus"); }

void ZorvaPlugin::GetDidaduModeStatusAsync(ReplyHandler<DidaduModeStatus> onResult) {
  // Uses the status proxy, not the change-request one, because this reply carries a
  // DidaduModeStatus.
  RequestAsync<DidaduModeStatusCallback>("getDidaduModeStatusAsync", std::move(onResult));
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
