package com.modelviewer.glasses.simulator;

/** A data or message object: answers every conversion a result's data may need. */
public final class ScriptedValue extends Scripted {
    private final int intValue;
    private final boolean booleanValue;
    private final float floatValue;
    private final double doubleValue;
    private final String text;

    public ScriptedValue(String label, int intValue, boolean booleanValue, float floatValue, double doubleValue,
                         String text) {
        super(label);
        this.intValue = intValue;
        this.booleanValue = booleanValue;
        this.floatValue = floatValue;
        this.doubleValue = doubleValue;
        this.text = text;
    }

    public int intValue() { record("intValue"); return intValue; }
    public boolean booleanValue() { record("booleanValue"); return booleanValue; }
    public float floatValue() { record("floatValue"); return floatValue; }
    public double doubleValue() { record("doubleValue"); return doubleValue; }
    @Override public String toString() { record("toString"); return text; }
}
