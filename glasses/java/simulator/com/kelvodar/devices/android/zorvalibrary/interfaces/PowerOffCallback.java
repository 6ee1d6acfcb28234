package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface PowerOffCallback {
    void onPowerOff();
}
