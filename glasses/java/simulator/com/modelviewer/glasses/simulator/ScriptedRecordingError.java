package com.modelviewer.glasses.simulator;

/** A recording failure: its code object, message and cause. */
public final class ScriptedRecordingError extends Scripted {
    private final Object code;
    private final String message;
    private final Throwable cause;

    public ScriptedRecordingError(String label, Object code, String message, Throwable cause) {
        super(label);
        this.code = code;
        this.message = message;
        this.cause = cause;
    }

    public Object getCode() { record("getCode"); return code; }
    public String getMessage() { record("getMessage"); return message; }
    public Throwable getCause() { record("getCause"); return cause; }
}
