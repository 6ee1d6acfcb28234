package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface SwitchMicrophoneChangeRequestCallback {
    void onSwitchMicrophoneChangeResult(Object result);
}
