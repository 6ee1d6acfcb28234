/*
 * Passes the events of one microphone recording from Java to four optional handlers. Both kinds of
 * audio delivery run through Deliver, which copies the buffer's bytes into a new array, calls the
 * audio handler and then releases the Java reference.
 */
#include "glasses/GlassMicAudioCallback.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Debug.h"

namespace com::kelvodar::devices::android::zorvalibrary {
namespace {

constexpr engine::JavaProxy::Method kMethods[] = {
    engine::JavaProxy::Method::Of<&GlassMicAudioCallback::onRecordingStarted>("onRecordingStarted"),
    engine::JavaProxy::Method::Of<&GlassMicAudioCallback::onGlassMicAudioDataAvailable>("onGlassMicAudioDataAvailable"),
    engine::JavaProxy::Method::Of<&GlassMicAudioCallback::onBatchModeCompleted>("onBatchModeCompleted"),
    engine::JavaProxy::Method::Of<&GlassMicAudioCallback::onRecordingFinished>("onRecordingFinished"),
    engine::JavaProxy::Method::Of<&GlassMicAudioCallback::onRecordingError>("onRecordingError"),
};

// Releases the buffer reference when the delivery ends, also when a failure leaves it.
struct BufferRelease {
  // A reference, so that the release acts on the caller's own handle and not on a copy.
  engine::JavaObject& buffer;
  ~BufferRelease() { buffer.Release(); }
};

}  // namespace

GlassMicAudioCallback::GlassMicAudioCallback(AudioHandler onAudioDataReceivedCallback,
                                             NotificationHandler onRecordingStartReceivedCallback,
                                             NotificationHandler onRecordingStopReceivedCallback,
                                             ErrorHandler onRecordingErrorReceivedCallback)
    : JavaProxy(JavaInterface, kMethods),
      onAudioDataReceived(std::move(onAudioDataReceivedCallback)),
      onRecordingStartReceived(std::move(onRecordingStartReceivedCallback)),
      onRecordingStopReceived(std::move(onRecordingStopReceivedCallback)),
      onRecordingErrorReceived(std::move(onRecordingErrorReceivedCallback)) {}

void GlassMicAudioCallback::onRecordingStarted() {
  if (onRecordingStartReceived) onRecordingStartReceived();
}

void GlassMicAudioCallback::onGlassMicAudioDataAvailable(engine::JavaObject&& byteBuffer) { Deliver(byteBuffer); }

// Named rvalue parameters are lvalues, so Deliver binds to the handle this method was given.
void GlassMicAudioCallback::onBatchModeCompleted(engine::JavaObject&& byteBuffer) { Deliver(byteBuffer); }

void GlassMicAudioCallback::onRecordingFinished() {
  if (onRecordingStopReceived) onRecordingStopReceived();
}

void GlassMicAudioCallback::onRecordingError(engine::JavaLocalObject recordingError) {
  const auto error = RecordingError::Convert(recordingError);
  if (onRecordingErrorReceived) onRecordingErrorReceived(error);
}

void GlassMicAudioCallback::Deliver(engine::JavaObject& byteBuffer) {
  if (!byteBuffer) {
    engine::Debug::Log("byteBuffer is null.");
    return;
  }
  // Set up after the null check and before the first Java call, so every later exit, an exception
  // included, releases the buffer.
  BufferRelease release{byteBuffer};
  const auto size = byteBuffer.Call<std::int32_t>("remaining");
  if (size == 0) {
    engine::Debug::Log("byteBuffer size is 0.");
    return;
  }
  // The storage's start, not the buffer's position: the library hands over whole deliveries.
  const std::byte* address = byteBuffer.DirectBufferAddress();
  // No address means the storage can't be read directly, so the delivery is dropped with an error
  // and the audio handler isn't called.
  if (!address) {
    engine::Debug::LogError("Failed to get direct buffer address.");
    return;
  }
  // The array starts uninitialised because the copy below fills all of it: with 640 bytes
  // remaining, 640 are allocated and 640 copied.
  AudioData data{std::make_shared_for_overwrite<std::byte[]>(static_cast<std::size_t>(size)),
                 static_cast<std::size_t>(size)};
  std::copy_n(address, data.size, data.bytes.get());
  // The handler gets the copy, so it may keep the bytes after the buffer reference is released on
  // return.
  if (onAudioDataReceived) onAudioDataReceived(data);
}

}  // namespace com::kelvodar::devices::android::zorvalibrary
