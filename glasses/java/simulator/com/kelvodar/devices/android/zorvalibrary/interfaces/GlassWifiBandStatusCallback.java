package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface GlassWifiBandStatusCallback {
    void onGlassWifiBandStatusChanged(Object glassWifiBandStatus);
    void onGlassWifiBand(Object result);
}
