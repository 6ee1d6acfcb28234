package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface CpuLimitationLevelCallback {
    void onCpuLimitationLevel(Object result);
    void onCpuLimitationLevelChanged(Object cpuLimitationLevel);
}
