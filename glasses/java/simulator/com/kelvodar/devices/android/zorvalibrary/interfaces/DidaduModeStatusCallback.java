package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface DidaduModeStatusCallback {
    void onDidaduModeStatusChanged(Object didaduModeStatus);
    void onDidaduModeStatus(Object result);
}
