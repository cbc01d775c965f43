#pragma once

#include <jni.h>

/// The name under which Java looks for a native method of the activity.
#define APP_ACTIVITY(method) Java_org_lodestone_rally_AppActivity_##method

// The activity calls these on its own thread. A host without Java passes null for every reference.
extern "C" {

/// Connects to the game service. It must have run before the first scene asks for sign-in.
JNIEXPORT void APP_ACTIVITY(nativeInitGPGS)(JNIEnv* env, jobject, jobject activity);

JNIEXPORT void APP_ACTIVITY(nativeOnActivityCreated)(JNIEnv* env, jobject, jobject activity,
                                                     jobject savedState);
JNIEXPORT void APP_ACTIVITY(nativeOnActivityStarted)(JNIEnv* env, jobject, jobject activity);
JNIEXPORT void APP_ACTIVITY(nativeOnActivityResumed)(JNIEnv* env, jobject, jobject activity);
JNIEXPORT void APP_ACTIVITY(nativeOnActivityPaused)(JNIEnv* env, jobject, jobject activity);
JNIEXPORT void APP_ACTIVITY(nativeOnActivityStopped)(JNIEnv* env, jobject, jobject activity);
JNIEXPORT void APP_ACTIVITY(nativeOnActivitySaveInstanceState)(JNIEnv* env, jobject, jobject activity,
                                                               jobject outState);
JNIEXPORT void APP_ACTIVITY(nativeOnActivityDestroyed)(JNIEnv* env, jobject, jobject activity);
JNIEXPORT void APP_ACTIVITY(nativeOnActivityResult)(JNIEnv* env, jobject, jobject activity, jint requestCode,
                                                    jint resultCode, jobject intent);
}
