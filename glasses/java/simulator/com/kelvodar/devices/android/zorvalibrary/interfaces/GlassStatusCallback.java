package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface GlassStatusCallback {
    void onGlassStatusChanged(Object glassStatus);
    void onGlassStatus(Object result);
}
