package com.modelviewer.glasses.simulator;

/** An object that a test made for the simulator: its calls go to the journal under its label. */
public abstract class Scripted {
    private final String label;

    protected Scripted(String label) {
        this.label = label;
    }

    /** How the journal names this object when it is an argument. */
    public String label() {
        return label;
    }

    /** Journals "label.method()"; an object without a label journals nothing. */
    protected final void record(String method) {
        if (label != null) Simulator.record(label + "." + method + "()");
    }
}
