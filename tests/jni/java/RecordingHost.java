package com.spotlight.test;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.List;
import java.util.Map;

/** A helper class that records every call the game makes and answers as the test says. */
public final class RecordingHost {
    private RecordingHost() {}

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> replies = new HashMap<>();
    private static String throwFrom = "";
    private static String lastThread = "";

    /** Forgets the calls and the prepared replies. */
    static synchronized void reset() {
        calls.clear();
        replies.clear();
        throwFrom = "";
    }

    static synchronized List<String> calls() {
        return new ArrayList<>(calls);
    }

    /** What the method returns next (null is a valid answer). */
    static synchronized void reply(String method, String text) {
        replies.put(method, text);
    }

    /** Makes the method throw after recording its call. */
    static synchronized void throwFrom(String method) {
        throwFrom = method;
    }

    static synchronized String lastThread() {
        return lastThread;
    }

    private static synchronized String record(String method, String arg) {
        calls.add(arg == null ? method : method + "(" + arg + ")");
        lastThread = Thread.currentThread().getName();
        if (method.equals(throwFrom)) throw new IllegalStateException("asked to fail in " + method);
        return replies.getOrDefault(method, "");
    }

    public static void showBanner() { record("showBanner", null); }
    public static void hideBanner() { record("hideBanner", null); }
    public static String getBannerHeight() { return record("getBannerHeight", null); }
    public static void setBannerY(String y) { record("setBannerY", y); }
    public static void showInterstitial() { record("showInterstitial", null); }
    public static void showRewardVideo() { record("showRewardVideo", null); }
    public static void onExit() { record("onExit", null); }
    public static void showCommon() { record("showCommon", null); }
    public static void onCommon() { record("onCommon", null); }
    public static void onMore() { record("onMore", null); }
    public static String getLanguage() { return record("getLanguage", null); }
    public static void onYinSiZhengCe() { record("onYinSiZhengCe", null); }
    public static void onApp(String link) { record("onApp", link); }
    public static void showSplash() { record("showSplash", null); }
    public static String getSDPictures() { return record("getSDPictures", null); }
    public static void savePrintScreen() { record("savePrintScreen", null); }
    public static void sendEmailPrintScreen() { record("sendEmailPrintScreen", null); }
}
