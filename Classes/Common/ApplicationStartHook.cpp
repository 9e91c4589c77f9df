#include "Common/ApplicationStartHook.h"

#include "Common/GameApplication.h"
#include "s2d/Log.h"

extern "C" JNIEXPORT void JNICALL quindar_android_app_init(JNIEnv*, jobject) {
    s2d::log("main: quindar_android_app_init");
    // One application object per process, alive until the process ends.
    static GameApplication* application = new GameApplication();
    (void)application;
}
