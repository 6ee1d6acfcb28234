package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface DidaduModeChangeRequestCallback {
    void onDidaduModeChangeResult(Object result);
}
