package com.spotlight.game;

import java.util.Locale;

/**
 * What the game asks of the app. The game calls these static methods from its own thread (the one
 * that draws it), and waits for each to return: anything slow or anything that touches views is
 * handed to the UI thread first. Every name and signature is fixed by the game; a method left out
 * makes the game skip that request, so remove nothing you do not mean to.
 */
public final class SpotlightHost {
    private SpotlightHost() {}

    /** Show the banner at the top of the screen; call ADBannerManager.onBannerSuccess once it has loaded. */
    public static void showBanner() {}

    /** Hide the banner (a full-screen panel or a mini-game is about to cover it). */
    public static void hideBanner() {}

    /** The banner's height in the game's design units (1024 is the screen's height), as decimal text. */
    public static String getBannerHeight() {
        return "0";
    }

    /** The height of the unsafe strip at the top of the screen, in design units: place the banner below it. */
    public static void setBannerY(String y) {}

    /** Show an interstitial advertisement if one is loaded; otherwise do nothing. */
    public static void showInterstitial() {}

    /**
     * Play the loaded rewarded video. Call ADRewardVideoManager.onRewardVideoClose when it closes,
     * whether or not it was watched, and onRewardVideoSuccess whenever the next one has loaded.
     */
    public static void showRewardVideo() {}

    /** The player chose to leave: finish the activity. */
    public static void onExit() {}

    /** Ask the player to rate the app (the button bar's rating button). */
    public static void showCommon() {}

    /** Open the app's page in the store, to rate it. */
    public static void onCommon() {}

    /** Open the publisher's page of other apps; no screen asks for it at present. */
    public static void onMore() {}

    /** The device's language as the game numbers it, as decimal text; this one follows the locale. */
    public static String getLanguage() {
        switch (Locale.getDefault().getLanguage()) {
            case "zh": return "1";
            case "ar": return "3";
            case "pt": return "4";
            case "es": return "5";
            case "vi": return "6";
            case "id":
            case "in": return "7";
            case "ru": return "8";
            case "fr": return "9";
            case "ko": return "10";
            case "ja": return "11";
            case "th": return "12";
            default: return "2";
        }
    }

    /** Show the privacy policy. */
    public static void onYinSiZhengCe() {}

    /** Open a promoted app: the link is the catalogue's, usually a store or web address. */
    public static void onApp(String link) {}

    /** Show the splash advertisement, if the app has one. */
    public static void showSplash() {}

    /**
     * The full path of the file the game is to write a screenshot to (PNG), in a folder the app may
     * write to; empty text to write nothing.
     */
    public static String getSDPictures() {
        return "";
    }

    /** The screenshot has been written to the path given by getSDPictures: add it to the gallery. */
    public static void savePrintScreen() {}

    /** The screenshot has been written to the path given by getSDPictures: offer to send it. */
    public static void sendEmailPrintScreen() {}
}
