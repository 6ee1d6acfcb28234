package com.modelviewer.glasses.simulator;

/** The cause of a recording failure, with the message and the text the script chose. */
public final class ScriptedCause extends Exception {
    private static final long serialVersionUID = 1L;

    private final String label;
    private final String message;
    private final String text;

    public ScriptedCause(String label, String message, String text) {
        super(message);
        this.label = label;
        this.message = message;
        this.text = text;
    }

    @Override public String getMessage() { Simulator.record(label + ".getMessage()"); return message; }
    @Override public String toString() { Simulator.record(label + ".toString()"); return text; }
}
