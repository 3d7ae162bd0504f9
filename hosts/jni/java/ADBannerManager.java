package com.spotlight.game;

/**
 * Tells the game about the banner. The advertising library may call from any thread: the game acts
 * on a call from its own thread at once and on any other at its next frame.
 */
public final class ADBannerManager {
    private ADBannerManager() {}

    /** A banner has loaded: the game shows the strip behind it whenever a screen wants the banner. */
    public static native void onBannerSuccess();
}
