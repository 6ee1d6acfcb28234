package com.modelviewer.glasses.simulator;

/** Stands in for the host activity on the desktop; the journal shows its label. */
public final class ScriptedActivity extends Scripted {
    public ScriptedActivity(String label) {
        super(label);
    }

    @Override public String toString() { return label(); }
}
