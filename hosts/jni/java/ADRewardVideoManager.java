package com.spotlight.game;

/**
 * Tells the game about rewarded videos. The advertising library may call from any thread: the
 * game acts on a call from its own thread at once and on any other at its next frame.
 */
public final class ADRewardVideoManager {
    private ADRewardVideoManager() {}

    /** The video has been closed, watched to the end or not: the game unlocks the item and resumes its music. */
    public static native void onRewardVideoClose();

    /** A video has loaded and can be shown: the game offers it on the next tap of a locked item. */
    public static native void onRewardVideoSuccess();
}
