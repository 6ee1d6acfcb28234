package com.kelvodar.devices.android.zorvalibrary.interfaces;

public interface ChargeStatusCallback {
    void onChargeStatus(Object result);
}
