package com.modelviewer.glasses.simulator;

/** The microphone setting after a switch: three code objects. */
public final class ScriptedMicrophoneStatus extends Scripted {
    private final Object wearingMicMode;
    private final Object frontMicMode;
    private final Object mixMode;

    public ScriptedMicrophoneStatus(String label, Object wearingMicMode, Object frontMicMode, Object mixMode) {
        super(label);
        this.wearingMicMode = wearingMicMode;
        this.frontMicMode = frontMicMode;
        this.mixMode = mixMode;
    }

    public Object getWearingMicMode() { record("getWearingMicMode"); return wearingMicMode; }
    public Object getFrontMicMode() { record("getFrontMicMode"); return frontMicMode; }
    public Object getMixMode() { record("getMixMode"); return mixMode; }
}
