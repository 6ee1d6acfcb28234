package com.modelviewer.engine.player;

/**
 * Where the engine player publishes its current activity for native code. On the phone the
 * player's activity sets it when it is created; on the desktop nothing does, or a test does.
 */
public final class EnginePlayer {
    public static volatile Object currentActivity;

    private EnginePlayer() {}
}
