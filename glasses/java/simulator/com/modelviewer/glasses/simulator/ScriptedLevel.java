package com.modelviewer.glasses.simulator;

/** A CPU limitation level object. */
public final class ScriptedLevel extends Scripted {
    private final int level;

    public ScriptedLevel(String label, int level) {
        super(label);
        this.level = level;
    }

    public int getLevel() { record("getLevel"); return level; }
}
