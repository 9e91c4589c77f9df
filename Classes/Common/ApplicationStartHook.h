#pragma once
#include <jni.h>

// Called by the engine's Android start-up, after the library-load hook, with the JNI
// environment and the activity: creates the one application object, which registers itself
// with the engine. Later calls (the activity recreated in the same process) create nothing.
extern "C" JNIEXPORT void JNICALL quindar_android_app_init(JNIEnv* env, jobject activity);
