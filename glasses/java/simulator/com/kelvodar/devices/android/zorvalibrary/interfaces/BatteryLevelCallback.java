package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface BatteryLevelCallback {
    void onBatteryLevelChanged(int level);
    void onBatteryLevel(Object result);
}
