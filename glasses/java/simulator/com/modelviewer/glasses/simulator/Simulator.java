package com.modelviewer.glasses.simulator;

import com.kelvodar.devices.android.zorvalibrary.interfaces.BatteryLevelCallback;
import com.kelvodar.devices.android.zorvalibrary.interfaces.ServiceStateCallback;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;
import java.nio.ByteBuffer;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.concurrent.Future;
import java.util.concurrent.atomic.AtomicInteger;

/**
 * The script of the simulated glasses service library. Tests say what each library method
 * answers (an object, null, or an exception), read the journal of the calls made on the library
 * and on the scripted objects, and call the callbacks the library was given, from Java threads of
 * the simulator's own, as the real library does.
 */
public final class Simulator {
    private static final List<String> journal = new ArrayList<>();
    private static final Map<String, Object> replies = new HashMap<>();
    private static final Map<String, String> failures = new HashMap<>();
    private static final Map<String, Object> callbacks = new HashMap<>();
    private static final Map<String, Object> asyncCallbacks = new HashMap<>();
    private static final AtomicInteger libraries = new AtomicInteger();
    private static volatile boolean journaling = true;
    private static final ExecutorService thread = Executors.newSingleThreadExecutor(task -> {
        Thread t = new Thread(task, "zorva-simulator");
        t.setDaemon(true);
        return t;
    });

    private Simulator() {}

    // ---- the script, for tests ----

    /** Forgets the journal, the replies, the failures and the callbacks. */
    public static synchronized void reset() {
        journal.clear();
        replies.clear();
        failures.clear();
        callbacks.clear();
        asyncCallbacks.clear();
    }

    /** Whether calls are journaled; a benchmark turns it off to measure the bridge alone. */
    public static void setJournaling(boolean on) {
        journaling = on;
    }

    /** Starts the journal anew; the script and the callbacks stay. */
    public static synchronized void clearJournal() {
        journal.clear();
    }

    /** The journal, one call a line. */
    public static synchronized String calls() {
        return String.join("\n", journal);
    }

    /** How many library objects were created in this process. */
    public static int libraries() {
        return libraries.get();
    }

    /** What the library method answers from now on: an object, or null. */
    public static synchronized void reply(String method, Object value) {
        failures.remove(method);
        replies.put(method, value);
    }

    /**
     * The library method, any of them (a setter, a void call, a query or a request), throws an
     * IllegalStateException with this message from now on, after the call is journaled.
     */
    public static synchronized void fail(String method, String message) {
        failures.put(method, message);
    }

    /** The callback last set for the interface (its simple name), or null. */
    public static synchronized Object callback(String interfaceName) {
        return callbacks.get(interfaceName);
    }

    /** The callback last passed to the asynchronous library method, or null. */
    public static synchronized Object asyncCallback(String method) {
        return asyncCallbacks.get(method);
    }

    /**
     * Calls the callback's method on the simulator's thread and waits for it. Returns null, or
     * the text of the exception that left the callback.
     */
    public static String invoke(Object target, String method) {
        return onSimulatorThread(target, method, new Object[0]);
    }

    public static String invoke(Object target, String method, Object argument) {
        return onSimulatorThread(target, method, new Object[] {argument});
    }

    public static String invokeInt(Object target, String method, int argument) {
        return onSimulatorThread(target, method, new Object[] {argument});
    }

    /**
     * Calls the callback's one-argument method `count` times from each of `threads` new threads
     * at once and waits for all of them. Returns how many calls threw.
     */
    public static int burst(Object target, String method, Object argument, int threads, int count)
            throws InterruptedException {
        return fire(target, method, argument, threads, count);
    }

    public static int burstInt(Object target, String method, int argument, int threads, int count)
            throws InterruptedException {
        return fire(target, method, argument, threads, count);
    }

    private static int fire(Object target, String method, Object argument, int threads, int count)
            throws InterruptedException {
        AtomicInteger thrown = new AtomicInteger();
        List<Thread> started = new ArrayList<>();
        for (int t = 0; t < threads; ++t) {
            Thread notifier = new Thread(() -> {
                for (int i = 0; i < count; ++i) {
                    if (call(target, method, new Object[] {argument}) != null) thrown.incrementAndGet();
                }
            }, "zorva-notifier-" + t);
            notifier.start();
            started.add(notifier);
        }
        for (Thread notifier : started) notifier.join();
        return thrown.get();
    }

    /**
     * Notifies the service-state callback `count` times on the calling thread, the way the library
     * calls its callbacks: straight through the interface.
     */
    public static void repeatServiceState(Object state, int count) {
        ServiceStateCallback callback = (ServiceStateCallback) callback("ServiceStateCallback");
        for (int i = 0; i < count; ++i) callback.onServiceStateChanged(state);
    }

    /** The same for the battery-level callback, whose argument needs no conversion. */
    public static void repeatBatteryLevel(int level, int count) {
        BatteryLevelCallback callback = (BatteryLevelCallback) callback("BatteryLevelCallback");
        for (int i = 0; i < count; ++i) callback.onBatteryLevelChanged(level);
    }

    /** A direct buffer holding the bytes of the text, its position set. */
    public static ByteBuffer directBuffer(String content, int position) {
        byte[] bytes = content.getBytes(StandardCharsets.UTF_8);
        ByteBuffer buffer = ByteBuffer.allocateDirect(bytes.length);
        buffer.put(bytes);
        buffer.position(position);
        return buffer;
    }

    /** A heap buffer holding the bytes of the text, its position set. */
    public static ByteBuffer heapBuffer(String content, int position) {
        ByteBuffer buffer = ByteBuffer.wrap(content.getBytes(StandardCharsets.UTF_8));
        buffer.position(position);
        return buffer;
    }

    // ---- the library side ----

    public static void created() {
        libraries.incrementAndGet();
    }

    public static synchronized void record(String entry) {
        journal.add(entry);
    }

    public static void call(String method, Object... arguments) {
        if (journaling) record("library." + method + "(" + render(arguments) + ")");
        String failure;
        synchronized (Simulator.class) {
            failure = failures.get(method);
        }
        if (failure != null) throw new IllegalStateException(failure);
    }

    public static synchronized void register(String setter, String interfaceName, Object callback) {
        call(setter, callback);
        callbacks.put(interfaceName, callback);
    }

    public static Object answer(String method, Object... arguments) {
        call(method, arguments);
        synchronized (Simulator.class) {
            return replies.get(method);
        }
    }

    public static void request(String method, Object callback, Object... arguments) {
        Object[] all = new Object[arguments.length + 1];
        System.arraycopy(arguments, 0, all, 0, arguments.length);
        all[arguments.length] = callback;
        answer(method, all);
        synchronized (Simulator.class) {
            asyncCallbacks.put(method, callback);
        }
    }

    // ---- inner working ----

    private static String render(Object[] arguments) {
        StringBuilder text = new StringBuilder();
        for (Object argument : arguments) {
            if (text.length() > 0) text.append(", ");
            if (argument == null) {
                text.append("null");
            } else if (argument instanceof Scripted) {
                text.append(((Scripted) argument).label());
            } else if (Proxy.isProxyClass(argument.getClass())) {
                text.append(argument.getClass().getInterfaces()[0].getSimpleName());
            } else {
                text.append(argument);
            }
        }
        return text.toString();
    }

    private static String onSimulatorThread(Object target, String method, Object[] arguments) {
        Future<String> done = thread.submit(() -> call(target, method, arguments));
        try {
            return done.get();
        } catch (InterruptedException | ExecutionException e) {
            return e.toString();
        }
    }

    private static String call(Object target, String method, Object[] arguments) {
        if (target == null) return "java.lang.NullPointerException: no callback";
        for (Method candidate : target.getClass().getMethods()) {
            if (candidate.getName().equals(method) && candidate.getParameterCount() == arguments.length) {
                try {
                    candidate.invoke(target, arguments);
                    return null;
                } catch (InvocationTargetException e) {
                    return e.getCause().toString();
                } catch (IllegalAccessException | IllegalArgumentException e) {
                    return e.toString();
                }
            }
        }
        return "java.lang.NoSuchMethodException: " + method;
    }
}
