package quindar.test;

import cn.sharesdk.ShareSDKUtils;
import org.vasel2dx.cpp.AppActivity;

// What the native tests ask the Java side to do: load the library and call its natives, from
// the calling thread or from a thread of its own.
public class Driver {
    public static void load(String path) {
        System.load(path);
    }

    public static void videoCompleted(boolean completed) {
        AppActivity.onVungleVideoCompleted(completed);
    }

    public static void videoCompletedFromOwnThread(boolean completed) throws InterruptedException {
        Thread caller = new Thread(() -> AppActivity.onVungleVideoCompleted(completed));
        caller.start();
        caller.join();
    }

    public static void videoWillStart() { AppActivity.onVungleVideoWillStart(); }
    public static void userId(String address) { AppActivity.onGetUserId(address); }
    public static void deviceId(String id) { AppActivity.onDeviceIDGot(id); }
    public static void confirmExit() { AppActivity.onSDKConfirmExitGame(); }
    public static void cancelExit() { AppActivity.onSDKCancleExitGame(); }
    public static void wallPoints(int points) { AppActivity.on4399WallUpdatePoints(points); }
    public static boolean ktPlayTestMode() { return AppActivity.isKTPlayTestMode(); }
    public static void shareSucceed(boolean succeeded) { ShareSDKUtils.onShareSucceed(succeeded); }
}
