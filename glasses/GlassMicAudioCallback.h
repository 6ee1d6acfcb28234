#pragma once
// Implements the service library's GlassMicAudioCallback for one recording: each delivery of audio
// becomes a new byte array of its own, and start, stop and failure reach their handlers. Built by
// the user of the facade and handed to StartGlassMicRecordAsync.

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/events/Delegate.h"
#include "engine/java/JavaProxy.h"
#include "glasses/RecordingError.h"

namespace com::kelvodar::devices::android::zorvalibrary {

class GlassMicAudioCallback : public engine::JavaProxy {
 public:
  static constexpr std::string_view JavaInterface =
      "com.kelvodar.devices.android.zorvalibrary.interfaces.GlassMicAudioCallback";

  // The bytes of one delivery: an array of exactly their number, in one allocation, new for every
  // delivery and the handlers' to keep.
  struct AudioData {
    std::shared_ptr<std::byte[]> bytes;
    std::size_t size = 0;
  };
  using AudioHandler = engine::Delegate<void(const AudioData&)>;
  using NotificationHandler = engine::Delegate<void()>;
  using ErrorHandler = engine::Delegate<void(const RecordingError&)>;

  // Each handler may be empty.
  GlassMicAudioCallback(AudioHandler onAudioDataReceivedCallback, NotificationHandler onRecordingStartReceivedCallback,
                        NotificationHandler onRecordingStopReceivedCallback,
                        ErrorHandler onRecordingErrorReceivedCallback);

  void onRecordingStarted();
  // Streamed and batch deliveries are handled alike: the buffer's remaining bytes, copied from
  // the start of its storage. The method takes the buffer's handle and releases it on every path,
  // before a failure leaves it.
  void onGlassMicAudioDataAvailable(engine::JavaObject&& byteBuffer);
  void onBatchModeCompleted(engine::JavaObject&& byteBuffer);
  void onRecordingFinished();
  void onRecordingError(engine::JavaLocalObject recordingError);

 private:
  void Deliver(engine::JavaObject& byteBuffer);

  AudioHandler onAudioDataReceived;
  NotificationHandler onRecordingStartReceived;
  NotificationHandler onRecordingStopReceived;
  ErrorHandler onRecordingErrorReceived;
};

}  // namespace com::kelvodar::devices::android::zorvalibrary
