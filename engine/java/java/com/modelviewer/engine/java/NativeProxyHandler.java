package com.modelviewer.engine.java;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * The invocation handler behind every proxy that the native bridge creates: interface calls go to
 * the native object by method index; the methods of Object are answered here.
 */
final class NativeProxyHandler implements InvocationHandler {
    private static final Object[] NO_ARGUMENTS = new Object[0];

    private final long handle;
    private final String interfaceName;
    private final String[] methodNames;

    /** Takes over the native handle: from here on only finalize releases it. */
    NativeProxyHandler(long handle, String interfaceName, String[] methodNames) {
        this.handle = handle;
        this.interfaceName = interfaceName;
        this.methodNames = methodNames;
    }

    /** A new proxy implementing the interface named, found through this class's own loader. */
    static Object newProxy(NativeProxyHandler handler) throws ClassNotFoundException {
        Class<?> type = Class.forName(handler.interfaceName, true, NativeProxyHandler.class.getClassLoader());
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, handler);
    }

    /**
     * Does once what a VM pays for on first use, so that a VM started in the background pays it
     * there: the bootstrap of lambdas, and for each class named its loading and the proxy classes
     * of the interfaces of its own loader that its public methods take. It stops at the next step
     * once the process is exiting, which need not wait for a warm-up nobody will use.
     */
    static void warmUp(String[] classNames) throws ClassNotFoundException {
        InvocationHandler nothing = (proxy, method, args) -> null;
        ClassLoader loader = NativeProxyHandler.class.getClassLoader();
        for (String name : classNames) {
            if (warmingStopped()) return;
            Class<?> type = Class.forName(name, true, loader);
            for (Method method : type.getMethods()) {
                for (Class<?> parameter : method.getParameterTypes()) {
                    if (parameter.isInterface() && parameter.getClassLoader() == type.getClassLoader()) {
                        if (warmingStopped()) return;
                        Proxy.newProxyInstance(parameter.getClassLoader(), new Class<?>[] {parameter}, nothing);
                    }
                }
            }
        }
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        String name = method.getName();
        if (method.getDeclaringClass() == Object.class) {
            switch (name) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return interfaceName + "@" + Integer.toHexString(System.identityHashCode(proxy));
            }
        }
        for (int i = 0; i < methodNames.length; ++i) {
            if (methodNames[i].equals(name)) {
                dispatch(handle, i, args == null ? NO_ARGUMENTS : args);
                return null;
            }
        }
        throw new UnsupportedOperationException(interfaceName + "." + name + " has no native implementation");
    }

    // The native object lives as long as the proxy: Java decides when nobody holds it any more.
    // Cleaner would be the modern form, but finalize is what every Android version offers.
    @SuppressWarnings("deprecation")
    @Override
    protected void finalize() {
        release(handle);
    }

    private static native void dispatch(long handle, int method, Object[] args);

    private static native void release(long handle);

    private static native boolean warmingStopped();
}
