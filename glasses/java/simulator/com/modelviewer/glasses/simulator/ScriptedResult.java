package com.modelviewer.glasses.simulator;

/** A result object: a state object with the code, a data object and a message object. */
public final class ScriptedResult extends Scripted {
    private final Object state;
    private final Object data;
    private final Object errorMessage;
    private final String dataFailure;

    public ScriptedResult(String label, Object state, Object data, Object errorMessage) {
        super(label);
        this.state = state;
        this.data = data;
        this.errorMessage = errorMessage;
        this.dataFailure = null;
    }

    /** A result whose getData throws an IllegalStateException with this message. */
    public ScriptedResult(String label, Object state, String dataFailure) {
        super(label);
        this.state = state;
        this.data = null;
        this.errorMessage = null;
        this.dataFailure = dataFailure;
    }

    public Object getState() { record("getState"); return state; }
    public Object getData() {
        record("getData");
        if (dataFailure != null) throw new IllegalStateException(dataFailure);
        return data;
    }
    public Object getErrorMessage() { record("getErrorMessage"); return errorMessage; }
}
