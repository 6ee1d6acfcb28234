package com.modelviewer.glasses.simulator;

/** One touch-sensor report: type and operation code objects, coordinates and movement. */
public final class ScriptedGesture extends Scripted {
    private final Object touchType;
    private final Object touchOperation;
    private final int x;
    private final int y;
    private final int movement;

    public ScriptedGesture(String label, Object touchType, Object touchOperation, int x, int y, int movement) {
        super(label);
        this.touchType = touchType;
        this.touchOperation = touchOperation;
        this.x = x;
        this.y = y;
        this.movement = movement;
    }

    public Object getTouchType() { record("getTouchType"); return touchType; }
    public Object getTouchOperation() { record("getTouchOperation"); return touchOperation; }
    public int getXCoordinate() { record("getXCoordinate"); return x; }
    public int getYCoordinate() { record("getYCoordinate"); return y; }
    public int getMovement() { record("getMovement"); return movement; }
}
