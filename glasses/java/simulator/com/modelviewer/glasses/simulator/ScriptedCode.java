package com.modelviewer.glasses.simulator;

/** A code object (a state, or the code of a status) with its integer. */
public final class ScriptedCode extends Scripted {
    private final int code;

    public ScriptedCode(String label, int code) {
        super(label);
        this.code = code;
    }

    public int getCode() { record("getCode"); return code; }
}
