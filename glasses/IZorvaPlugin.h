#pragma once
// What the app sees of the glasses service library: monitoring, the status, mode and microphone
// requests with their asynchronous twins, recording, the hand-over to the Zorva app, the version,
// and eleven notifications as events. Handlers of the events and reply handlers run on the
// library's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "glasses/ChargeStatus.h"
#include "glasses/CpuLimitationLevelStatus.h"
#include "glasses/DidaduModeStatus.h"
#include "glasses/DisplayStatus.h"
#include "glasses/EventAccessor.h"
#include "glasses/GlassMicAudioCallback.h"
#include "glasses/GlassStatus.h"
#include "glasses/GlassTouchGestureStatus.h"
#include "glasses/GlassWifiBandStatus.h"
#include "glasses/GlassWifiRssiStatus.h"
#include "glasses/MicMode.h"
#include "glasses/MixMode.h"
#include "glasses/Result.h"
#include "glasses/ServiceState.h"
#include "glasses/SwitchMicrophoneStatus.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class IZorvaPlugin {
 public:
  // The reply handler of an asynchronous request; may be empty.
  template <class T>
  using ReplyHandler = std::function<void(const Result<T>&)>;

  virtual ~IZorvaPlugin() = default;

  virtual void StartMonitoring() = 0;
  virtual void StopMonitoring() = 0;
  virtual void SetLogEnable(bool enabled) = 0;

  virtual Result<std::string> CheckVersionConsistency() = 0;
  virtual Result<GlassStatus> GetGlassStatus() = 0;
  virtual void GetGlassStatusAsync(ReplyHandler<GlassStatus> onResult) = 0;
  virtual Result<std::int32_t> GetBatteryLevel() = 0;
  virtual void GetBatteryLevelAsync(ReplyHandler<std::int32_t> onResult) = 0;
  virtual Result<ChargeStatus> GetChargeStatus() = 0;
  virtual void GetChargeStatusAsync(ReplyHandler<ChargeStatus> onResult) = 0;
  virtual Result<std::int32_t> DidaduModeOn() = 0;
  virtual void DidaduModeOnAsync(ReplyHandler<std::int32_t> onResult) = 0;
  virtual Result<std::int32_t> DidaduModeOff() = 0;
  virtual void DidaduModeOffAsync(ReplyHandler<std::int32_t> onResult) = 0;
  virtual Result<SwitchMicrophoneStatus> SwitchMicrophone(MicMode wearingMicMode, MicMode frontMicMode,
                                                          MixMode mixMode) = 0;
  virtual void SwitchMicrophoneAsync(MicMode wearingMicMode, MicMode frontMicMode, MixMode mixMode,
                                     ReplyHandler<SwitchMicrophoneStatus> onResult) = 0;
  virtual Result<GlassWifiRssiStatus> GetGlassWifiRssi() = 0;
  virtual void GetGlassWifiRssiAsync(ReplyHandler<GlassWifiRssiStatus> onResult) = 0;
  virtual Result<GlassWifiBandStatus> GetGlassWifiBand() = 0;
  virtual void GetGlassWifiBandAsync(ReplyHandler<GlassWifiBandStatus> onResult) = 0;
  virtual Result<CpuLimitationLevelStatus> GetCpuLimitationLevel() = 0;
  virtual void GetCpuLimitationLevelAsync(ReplyHandler<CpuLimitationLevelStatus> onResult) = 0;
  virtual void StartGlassMicRecordAsync(bool batchMode, std::int32_t samplingRate, std::int32_t channel,
                                        std::int32_t bitDepth,
                                        std::shared_ptr<GlassMicAudioCallback> audioDataCallback) = 0;
  virtual void StopGlassMicRecord() = 0;
  virtual Result<DidaduModeStatus> TransitionToZorvaAppInDidaduMode() = 0;
  virtual std::string GetVersion() = 0;
  virtual Result<DidaduModeStatus> GetDidaduModeStatus() = 0;
  virtual void GetDidaduModeStatusAsync(ReplyHandler<DidaduModeStatus> onResult) = 0;

  // Subscribe with +=, unsubscribe with -=; only the library's notifications raise them.
  // Monitoring hands the handlers of its start to the library: subscribe before StartMonitoring.
  virtual EventAccessor<void(ServiceState)> OnServiceStateChanged() = 0;
  virtual EventAccessor<void(const GlassStatus&)> OnGlassStatusChanged() = 0;
  virtual EventAccessor<void(std::int32_t)> OnBatteryLevelChanged() = 0;
  virtual EventAccessor<void(DidaduModeStatus)> OnDidaduModeStatusChanged() = 0;
  virtual EventAccessor<void(DisplayStatus)> OnDisplayStatusChanged() = 0;
  virtual EventAccessor<void()> OnPowerOffChanged() = 0;
  virtual EventAccessor<void(const GlassTouchGestureStatus&)> OnGlassTouchGestureStatusChanged() = 0;
  virtual EventAccessor<void(GlassWifiRssiStatus)> OnGlassWifiRssiStatusChanged() = 0;
  virtual EventAccessor<void(GlassWifiBandStatus)> OnGlassWifiBandStatusChanged() = 0;
  virtual EventAccessor<void()> OnGlassPwrKeyDblPress() = 0;
  virtual EventAccessor<void(CpuLimitationLevelStatus)> OnCpuLimitationLevelChanged() = 0;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
