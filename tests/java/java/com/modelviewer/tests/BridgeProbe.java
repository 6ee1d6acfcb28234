package com.modelviewer.tests;

import java.nio.ByteBuffer;

/** A Java class with one member of every shape the bridge reaches: constructors, overloads, fields. */
public class BridgeProbe {
    public static int counter = 7;
    public static String label = "initial";
    public static Object holder;
    public static boolean flag;
    public static double ratio = 0.25;

    private final String name;

    public BridgeProbe() { this("unnamed"); }
    public BridgeProbe(String name) { this.name = name; }
    public BridgeProbe(int number) { this.name = "number " + number; }
    public BridgeProbe(int number, boolean flag, float f, double d, String text, Object other) {
        this.name = number + " " + flag + " " + f + " " + d + " " + text + " " + (other == null ? "null" : "object");
    }

    public String name() { return name; }
    public int add(int a, int b) { return a + b; }
    public boolean invert(boolean value) { return !value; }
    public float half(float value) { return value / 2; }
    public double twice(double value) { return value * 2; }
    public String nothing() { return null; }
    public Object self() { return this; }
    public Object none() { return null; }
    public void fail(String message) { throw new IllegalStateException(message); }
    public void failWithoutMessage() { throw new UnsupportedOperationException(); }

    // Names alike at both ends, and names too long for the bridge's per-thread cache.
    public String probeNumOneEndsSame() { return "one"; }
    public String probeNumTwoEndsSame() { return "two"; }
    public String aNameTooLongForTheFastCacheOfTheBridgeNumberOne() { return "long one"; }
    public String aNameTooLongForTheFastCacheOfTheBridgeNumberTwo() { return "long two"; }

    public String pick(int value) { return "int"; }
    public String pick(boolean value) { return "boolean"; }
    public String pick(String value) { return "String"; }
    public String pick(BridgeProbe value) { return "BridgeProbe"; }
    public String pick(Listener value) { return "Listener"; }

    public static int square(int value) { return value * value; }
    public static String echo(String text) { return text; }
    public static int utf16Length(String text) { return text.length(); }
    public static ByteBuffer direct(int size) { return ByteBuffer.allocateDirect(size); }
    public static ByteBuffer heap(int size) { return ByteBuffer.allocate(size); }

    // Calls on a proxy, from this thread or from a thread of Java's own.
    public static String tell(Listener listener, int value) {
        try {
            listener.onValue(value);
            return "ok";
        } catch (RuntimeException e) {
            return e.toString();
        }
    }
    public static void tellObject(Listener listener, Object object) { listener.onObject(object); }
    public static void tellNothing(Listener listener) { listener.onNothing(); }
    public static String tellFromThread(Listener listener, int value) throws InterruptedException {
        String[] outcome = new String[1];
        Thread thread = new Thread(() -> outcome[0] = tell(listener, value), "probe-thread");
        thread.start();
        thread.join();
        return outcome[0];
    }
    public static String objectMethods(Object proxy, Object other) {
        return proxy.equals(proxy) + " " + proxy.equals(other) + " " + (proxy.hashCode() == System.identityHashCode(proxy))
                + " " + proxy.toString().startsWith(Listener.class.getName() + "@");
    }
    public static void collect() throws InterruptedException {
        for (int i = 0; i < 3; ++i) {
            System.gc();
            System.runFinalization();
            Thread.sleep(10);
        }
    }
}
