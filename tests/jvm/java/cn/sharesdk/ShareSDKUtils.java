package cn.sharesdk;

// The share kit's Java side reports the outcome of a share through this native.
public class ShareSDKUtils {
    public static native void onShareSucceed(boolean succeeded);
}
