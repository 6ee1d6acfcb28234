package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface GlassTouchGestureStatusCallback {
    void onGlassTouchGestureStatusChanged(Object glassTouchGestureStatus);
}
