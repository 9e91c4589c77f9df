package org.pelm.utilities;

import java.util.ArrayList;
import java.util.List;

// Test double of the web view drawn over the game.
public class WnWebView {
    private static WnWebView view = new WnWebView();
    private static final List<String> calls = new ArrayList<>();

    public static Object getWnWebView() {
        return view;
    }

    public static void setViewPresent(boolean present) {
        view = present ? new WnWebView() : null;
    }

    public static synchronized String takeCalls() {
        String joined = String.join("\n", calls);
        calls.clear();
        return joined;
    }

    private static synchronized void record(String call) {
        calls.add(call);
    }

    public void displayWebView(int x, int y, int width, int height) {
        record("displayWebView:" + x + "," + y + "," + width + "," + height);
    }

    public void updateURL(String url) { record("updateURL:" + url); }

    public void removeWebView() { record("removeWebView"); }
}
