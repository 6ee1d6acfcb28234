package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface DisplayStatusCallback {
    void onDisplayStatusChanged(Object displayStatus);
}
