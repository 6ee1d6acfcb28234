package com.kelvodar.devices.android.zorvalibrary;

import com.kelvodar.devices.android.zorvalibrary.interfaces.BatteryLevelCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.ChargeStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.CpuLimitationLevelCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.DidaduModeChangeRequestCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.DidaduModeStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.DisplayStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.GlassMicAudioCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.GlassPwrKeyDblPressCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.GlassStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.GlassTouchGestureStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.GlassWifiBandStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.GlassWifiRssiStatusCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.PowerOffCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.ServiceStateCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.SwitchMicrophoneChangeRequestCallback;
import com.modelviewer.glasses.simulator.Simulator;

/**
 * The desktop stand-in of the glasses service library: every call is written to the simulator's
 * journal and answered as the simulator's script says; callbacks are kept for the script to call.
 */
public class ZorvaLibrary {
    public ZorvaLibrary() {
        Simulator.created();
    }

    public void setLogEnable(boolean enabled) { Simulator.call("setLogEnable", enabled); }
    public void startMonitoring(Object activity) { Simulator.call("startMonitoring", activity); }
    public void stopMonitoring(Object activity) { Simulator.call("stopMonitoring", activity); }

    public void setServiceStateCallback(ServiceStateCallback callback) {
        Simulator.register("setServiceStateCallback", "ServiceStateCallback", callback);
    }
    public void setGlassStatusCallback(GlassStatusCallback callback) {
        Simulator.register("setGlassStatusCallback", "GlassStatusCallback", callback);
    }
    public void setBatteryLevelCallback(BatteryLevelCallback callback) {
        Simulator.register("setBatteryLevelCallback", "BatteryLevelCallback", callback);
    }
    public void setDidaduModeStatusCallback(DidaduModeStatusCallback callback) {
        Simulator.register("setDidaduModeStatusCallback", "DidaduModeStatusCallback", callback);
    }
    public void setDisplayStatusCallback(DisplayStatusCallback callback) {
        Simulator.register("setDisplayStatusCallback", "DisplayStatusCallback", callback);
    }
    public void setPowerOffCallback(PowerOffCallback callback) {
        Simulator.register("setPowerOffCallback", "PowerOffCallback", callback);
    }
    public void setGlassTouchGestureStatusCallback(GlassTouchGestureStatusCallback callback) {
        Simulator.register("setGlassTouchGestureStatusCallback", "GlassTouchGestureStatusCallback", callback);
    }
    public void setGlassWifiRssiStatusCallback(GlassWifiRssiStatusCallback callback) {
        Simulator.register("setGlassWifiRssiStatusCallback", "GlassWifiRssiStatusCallback", callback);
    }
    public void setGlassWifiBandStatusCallback(GlassWifiBandStatusCallback callback) {
        Simulator.register("setGlassWifiBandStatusCallback", "GlassWifiBandStatusCallback", callback);
    }
    public void setGlassPwrKeyDblPressCallback(GlassPwrKeyDblPressCallback callback) {
        Simulator.register("setGlassPwrKeyDblPressCallback", "GlassPwrKeyDblPressCallback", callback);
    }
    public void setCpuLimitationLevelCallback(CpuLimitationLevelCallback callback) {
        Simulator.register("setCpuLimitationLevelCallback", "CpuLimitationLevelCallback", callback);
    }

    public Object checkVersionConsistency() { return Simulator.answer("checkVersionConsistency"); }
    public Object getGlassStatus() { return Simulator.answer("getGlassStatus"); }
    public Object getBatteryLevel() { return Simulator.answer("getBatteryLevel"); }
    public Object getChargeStatus() { return Simulator.answer("getChargeStatus"); }
    public Object didaduModeOn() { return Simulator.answer("didaduModeOn"); }
    public Object didaduModeOff() { return Simulator.answer("didaduModeOff"); }
    public Object switchMicrophone(int wearingMicMode, int frontMicMode, int mixMode) {
        return Simulator.answer("switchMicrophone", wearingMicMode, frontMicMode, mixMode);
    }
    public Object getGlassWifiRssi() { return Simulator.answer("getGlassWifiRssi"); }
    public Object getGlassWifiBand() { return Simulator.answer("getGlassWifiBand"); }
    public Object getCpuLimitationLevel() { return Simulator.answer("getCpuLimitationLevel"); }
    public Object getDidaduModeStatus() { return Simulator.answer("getDidaduModeStatus"); }
    public Object transitionToZorvaAppInDidaduMode(Object activity) {
        return Simulator.answer("transitionToZorvaAppInDidaduMode", activity);
    }
    public Object getVersion() { return Simulator.answer("getVersion"); }

    public void getGlassStatusAsync(GlassStatusCallback callback) {
        Simulator.request("getGlassStatusAsync", callback);
    }
    public void getBatteryLevelAsync(BatteryLevelCallback callback) {
        Simulator.request("getBatteryLevelAsync", callback);
    }
    public void getChargeStatusAsync(ChargeStatusCallback callback) {
        Simulator.request("getChargeStatusAsync", callback);
    }
    public void didaduModeOnAsync(DidaduModeChangeRequestCallback callback) {
        Simulator.request("didaduModeOnAsync", callback);
    }
    public void didaduModeOffAsync(DidaduModeChangeRequestCallback callback) {
        Simulator.request("didaduModeOffAsync", callback);
    }
    public void switchMicrophoneAsync(int wearingMicMode, int frontMicMode, int mixMode,
                                      SwitchMicrophoneChangeRequestCallback callback) {
        Simulator.request("switchMicrophoneAsync", callback, wearingMicMode, frontMicMode, mixMode);
    }
    public void getGlassWifiRssiAsync(GlassWifiRssiStatusCallback callback) {
        Simulator.request("getGlassWifiRssiAsync", callback);
    }
    public void getGlassWifiBandAsync(GlassWifiBandStatusCallback callback) {
        Simulator.request("getGlassWifiBandAsync", callback);
    }
    public void getCpuLimitationLevelAsync(CpuLimitationLevelCallback callback) {
        Simulator.request("getCpuLimitationLevelAsync", callback);
    }
    public void getDidaduModeStatusAsync(DidaduModeStatusCallback callback) {
        Simulator.request("getDidaduModeStatusAsync", callback);
    }

    public void startGlassMicRecordAsync(Object activity, boolean batchMode, int samplingRate, int channel,
                                         int bitDepth, GlassMicAudioCallback callback) {
        Simulator.request("startGlassMicRecordAsync", callback, activity, batchMode, samplingRate, channel, bitDepth);
    }
    public void stopGlassMicRecord() { Simulator.call("stopGlassMicRecord"); }
}
