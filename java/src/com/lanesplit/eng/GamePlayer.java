package com.lanesplit.eng;

/** The engine's player class: holds the current activity and the native message entry. */
public final class GamePlayer {
    /** The app's activity; on desktop the simulated one. */
    public static GameActivity currentActivity = new GameActivity();

    private GamePlayer() {}

    /** Queues a message for a component method of a named scene object; delivered next frame. */
    public static native void SendMessage(String objectName, String methodName, String message);

    /** The engine reports the window going to and from the background. */
    public static void onApplicationPause(boolean paused) {
        currentActivity.onApplicationPause(paused);
    }
}
