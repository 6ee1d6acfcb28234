package com.modelviewer.glasses.simulator;

/** The link state of the glasses: two code objects and whether Didadu mode is available. */
public final class ScriptedGlassStatus extends Scripted {
    private final Object bluetoothState;
    private final Object wifiState;
    private final boolean didaduAvailable;

    public ScriptedGlassStatus(String label, Object bluetoothState, Object wifiState, boolean didaduAvailable) {
        super(label);
        this.bluetoothState = bluetoothState;
        this.wifiState = wifiState;
        this.didaduAvailable = didaduAvailable;
    }

    public Object getBluetoothState() { record("getBluetoothState"); return bluetoothState; }
    public Object getWifiState() { record("getWifiState"); return wifiState; }
    public boolean isDidaduAvailable() { record("isDidaduAvailable"); return didaduAvailable; }
}
