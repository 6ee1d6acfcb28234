package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface GlassMicAudioCallback {
    void onRecordingStarted();
    void onGlassMicAudioDataAvailable(java.nio.ByteBuffer byteBuffer);
    void onBatchModeCompleted(java.nio.ByteBuffer byteBuffer);
    void onRecordingFinished();
    void onRecordingError(Object recordingError);
}
