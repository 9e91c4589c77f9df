package org.vasel2dx.cpp;

import android.content.Context;
import java.util.ArrayList;
import java.util.List;

// Test double of the game's activity: records every call the native side makes and declares the
// natives the real activity calls.
public class AppActivity extends Context {
    private static AppActivity activity = new AppActivity();
    private static final List<String> calls = new ArrayList<>();
    public static volatile boolean channelAnswer = false;

    public static Context getContext() {
        record("getContext");
        return activity;
    }

    public static void setActivityPresent(boolean present) {
        activity = present ? new AppActivity() : null;
    }

    public static synchronized String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public void exitGame() { record("exitGame"); }
    public void login360() { record("login360"); }
    public void viewMoreGames() { record("viewMoreGames"); }
    public void showAdsBannerBottom() { record("showAdsBannerBottom"); }
    public void showAdsBannerTop() { record("showAdsBannerTop"); }
    public void showInterstitial() { record("showInterstitial"); }
    public void checkAndroidDeviceID() { record("checkAndroidDeviceID"); }
    public void getUserInfo(String info) { record("getUserInfo:" + info); }

    private boolean channel(String name) {
        record(name);
        return channelAnswer;
    }

    public boolean isCurrentPlatFormMI() { return channel("isCurrentPlatFormMI"); }
    public boolean isCurrentPlatFormGC() { return channel("isCurrentPlatFormGC"); }
    public boolean isCurrentPlatFormMM() { return channel("isCurrentPlatFormMM"); }
    public boolean isCurrentPlatFormEGame3() { return channel("isCurrentPlatFormEGame3"); }
    public boolean isCurrentPlatForm4399() { return channel("isCurrentPlatForm4399"); }
    public boolean isCurrentPlatForm360() { return channel("isCurrentPlatForm360"); }
    public boolean isCurrentPlatFormWanDouJia() { return channel("isCurrentPlatFormWanDouJia"); }

    public boolean isBroken() {
        record("isBroken");
        throw new IllegalStateException("broken on purpose");
    }

    public static native void onGetUserId(String address);
    public static native void onSDKConfirmExitGame();
    public static native void onSDKCancleExitGame();
    public static native void onVungleVideoWillStart();
    public static native void onVungleVideoCompleted(boolean completed);
    public static native void on4399WallUpdatePoints(int points);
    public static native void onDeviceIDGot(String deviceId);
    public static native boolean isKTPlayTestMode();
}
