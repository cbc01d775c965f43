#pragma once

#include <jni.h>

/// The service is told of the activity so that it could put screens of its own over it. Ours are drawn by
/// the engine, so it only keeps a log of what it is told.
namespace gpg {

class AndroidPlatformConfiguration {
public:
    void SetActivity(jobject activity) { activity_ = activity; }

    /// Null under a host without Java.
    jobject Activity() const { return activity_; }

private:
    jobject activity_ = nullptr;
};

namespace AndroidInitialization {

void JNI_OnLoad(JavaVM* machine);

} // namespace AndroidInitialization

namespace AndroidSupport {

void OnActivityCreated(JNIEnv* env, jobject activity, jobject savedState);
void OnActivityStarted(JNIEnv* env, jobject activity);
void OnActivityResumed(JNIEnv* env, jobject activity);
void OnActivityPaused(JNIEnv* env, jobject activity);
void OnActivityStopped(JNIEnv* env, jobject activity);
void OnActivitySaveInstanceState(JNIEnv* env, jobject activity, jobject outState);
void OnActivityDestroyed(JNIEnv* env, jobject activity);
void OnActivityResult(JNIEnv* env, jobject activity, jint requestCode, jint resultCode, jobject intent);

} // namespace AndroidSupport
} // namespace gpg
