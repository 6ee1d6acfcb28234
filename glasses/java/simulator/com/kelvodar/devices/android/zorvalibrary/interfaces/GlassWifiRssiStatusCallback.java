package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface GlassWifiRssiStatusCallback {
    void onGlassWifiRssiStatusChanged(Object glassWifiRssiStatus);
    void onGlassWifiRssi(Object result);
}
