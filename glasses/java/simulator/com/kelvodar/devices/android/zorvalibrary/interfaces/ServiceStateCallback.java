package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface ServiceStateCallback {
    void onServiceStateChanged(Object serviceState);
}
