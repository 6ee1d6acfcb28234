package com.modelviewer.tests;

/** An interface for the bridge's proxies to implement in tests. */
public interface Listener {
    void onValue(int value);

    void onObject(Object object);

    void onNothing();
}
