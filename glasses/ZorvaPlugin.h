#pragma once
// The facade of the glasses service library: one library object and the host activity, the
// library's notifications as events, and every request forwarded by method name. Without a library
// object each operation answers as if the library were unreachable and logs nothing of its own.
// Calls block the calling thread; notifications and replies come on the library's threads.

#include <memory>
#include <string_view>

#include "engine/events/Event.h"
#include "engine/java/JavaObject.h"
#include "glasses/IZorvaPlugin.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class ZorvaPlugin : public IZorvaPlugin {
 public:
  // Reads the host activity and creates the library object; a failure of either (a missing
  // library class, for one) throws engine::JavaException.
  ZorvaPlugin();

  void StartMonitoring() override;
  void StopMonitoring() override;
  void SetLogEnable(bool enabled) override;

  Result<std::string> CheckVersionConsistency() override;
  Result<GlassStatus> GetGlassStatus() override;
  void GetGlassStatusAsync(ReplyHandler<GlassStatus> onResult) override;
  Result<std::int32_t> GetBatteryLevel() override;
  void GetBatteryLevelAsync(ReplyHandler<std::int32_t> onResult) override;
  Result<ChargeStatus> GetChargeStatus() override;
  void GetChargeStatusAsync(ReplyHandler<ChargeStatus> onResult) override;
  Result<std::int32_t> DidaduModeOn() override;
  void DidaduModeOnAsync(ReplyHandler<std::int32_t> onResult) override;
  Result<std::int32_t> DidaduModeOff() override;
  void DidaduModeOffAsync(ReplyHandler<std::int32_t> onResult) override;
  Result<SwitchMicrophoneStatus> SwitchMicrophone(MicMode wearingMicMode, MicMode frontMicMode,
                                                  MixMode mixMode) override;
  void SwitchMicrophoneAsync(MicMode wearingMicMode, MicMode frontMicMode, MixMode mixMode,
                             ReplyHandler<SwitchMicrophoneStatus> onResult) override;
  Result<GlassWifiRssiStatus> GetGlassWifiRssi() override;
  void GetGlassWifiRssiAsync(ReplyHandler<GlassWifiRssiStatus> onResult) override;
  Result<GlassWifiBandStatus> GetGlassWifiBand() override;
  void GetGlassWifiBandAsync(ReplyHandler<GlassWifiBandStatus> onResult) override;
  Result<CpuLimitationLevelStatus> GetCpuLimitationLevel() override;
  void GetCpuLimitationLevelAsync(ReplyHandler<CpuLimitationLevelStatus> onResult) override;
  void StartGlassMicRecordAsync(bool batchMode, std::int32_t samplingRate, std::int32_t channel, std::int32_t bitDepth,
                                std::shared_ptr<GlassMicAudioCallback> audioDataCallback) override;
  void StopGlassMicRecord() override;
  Result<DidaduModeStatus> TransitionToZorvaAppInDidaduMode() override;
  std::string GetVersion() override;
  Result<DidaduModeStatus> GetDidaduModeStatus() override;
  void GetDidaduModeStatusAsync(ReplyHandler<DidaduModeStatus> onResult) override;

  EventAccessor<void(ServiceState)> OnServiceStateChanged() override { return EventAccessor(serviceStateChanged_); }
  EventAccessor<void(const GlassStatus&)> OnGlassStatusChanged() override { return EventAccessor(glassStatusChanged_); }
  EventAccessor<void(std::int32_t)> OnBatteryLevelChanged() override { return EventAccessor(batteryLevelChanged_); }
  EventAccessor<void(DidaduModeStatus)> OnDidaduModeStatusChanged() override {
    return EventAccessor(didaduModeStatusChanged_);
  }
  EventAccessor<void(DisplayStatus)> OnDisplayStatusChanged() override { return EventAccessor(displayStatusChanged_); }
  EventAccessor<void()> OnPowerOffChanged() override { return EventAccessor(powerOffChanged_); }
  EventAccessor<void(const GlassTouchGestureStatus&)> OnGlassTouchGestureStatusChanged() override {
    return EventAccessor(glassTouchGestureStatusChanged_);
  }
  EventAccessor<void(GlassWifiRssiStatus)> OnGlassWifiRssiStatusChanged() override {
    return EventAccessor(glassWifiRssiStatusChanged_);
  }
  EventAccessor<void(GlassWifiBandStatus)> OnGlassWifiBandStatusChanged() override {
    return EventAccessor(glassWifiBandStatusChanged_);
  }
  EventAccessor<void()> OnGlassPwrKeyDblPress() override { return EventAccessor(glassPwrKeyDblPress_); }
  EventAccessor<void(CpuLimitationLevelStatus)> OnCpuLimitationLevelChanged() override {
    return EventAccessor(cpuLimitationLevelChanged_);
  }

 protected:
  // A facade that holds no library object, as if the library could not be reached; for tests.
  struct WithoutLibrary {};
  explicit ZorvaPlugin(WithoutLibrary);

 private:
  template <class T, class... Args>
  Result<T> Request(std::string_view method, const Args&... args);
  template <class Proxy, class T, class... Args>
  void RequestAsync(std::string_view method, ReplyHandler<T> onResult, const Args&... args);
  // One callback setter of the library, and the change proxy it is given: one that holds the
  // handlers of the row's event at the moment it is built.
  struct Registration {
    std::string_view setter;
    std::shared_ptr<engine::JavaProxy> (*changeProxy)(const ZorvaPlugin& plugin);
  };
  template <class Proxy, auto Event>
  static std::shared_ptr<engine::JavaProxy> ChangeProxy(const ZorvaPlugin& plugin);
  // The rows in the order of the events.
  static const Registration kRegistrations[];

  engine::JavaObject _activity;
  engine::JavaObject _library;
  engine::Event<void(ServiceState)> serviceStateChanged_;
  engine::Event<void(const GlassStatus&)> glassStatusChanged_;
  engine::Event<void(std::int32_t)> batteryLevelChanged_;
  engine::Event<void(DidaduModeStatus)> didaduModeStatusChanged_;
  engine::Event<void(DisplayStatus)> displayStatusChanged_;
  engine::Event<void()> powerOffChanged_;
  engine::Event<void(const GlassTouchGestureStatus&)> glassTouchGestureStatusChanged_;
  engine::Event<void(GlassWifiRssiStatus)> glassWifiRssiStatusChanged_;
  engine::Event<void(GlassWifiBandStatus)> glassWifiBandStatusChanged_;
  engine::Event<void()> glassPwrKeyDblPress_;
  engine::Event<void(CpuLimitationLevelStatus)> cpuLimitationLevelChanged_;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
