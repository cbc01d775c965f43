/*
 * Lets the Java activity drive the service library. One entry connects to the service, and the
 * others hand each lifecycle event on to gpg::AndroidSupport with its arguments unchanged, keeping
 * no state here.
 */
#include "online/nativeEntries.h"

#include "java/javaBridge.h"
#include "online/gpgsManager.h"

void APP_ACTIVITY(nativeInitGPGS)(JNIEnv*, jobject, jobject activity)
{
    gpg::AndroidPlatformConfiguration configuration;
    // The library needs the virtual machine before any GameServices object is built, so this comes
    // before InitServices.
    gpg::AndroidInitialization::JNI_OnLoad(platform::java::virtualMachine());
    configuration.SetActivity(activity);
    GPGSManager::InitServices(configuration);
}

void APP_ACTIVITY(nativeOnActivityCreated)(JNIEnv* env, jobject, jobject activity, jobject savedState)
{
    // Android passes a null saved state when the activity starts afresh and is not being restored.
    gpg::AndroidSupport::OnActivityCreated(env, activity, savedState);
}

void APP_ACTIVITY(nativeOnActivityStarted)(JNIEnv* env, jobject, jobject activity)
{
    gpg::AndroidSupport::OnActivityStarted(env, activity);
}

void APP_ACTIVITY(nativeOnActivityResumed)(JNIEnv* env, jobject, jobject activity)
{
    gpg::AndroidSupport::OnActivityResumed(env, activity);
}

void APP_ACTIVITY(nativeOnActivityPaused)(JNIEnv* env, jobject, jobject activity)
{
    gpg::AndroidSupport::OnActivityPaused(env, activity);
}

void APP_ACTIVITY(nativeOnActivityStopped)(JNIEnv* env, jobject, jobject activity)
{
    gpg::AndroidSupport::OnActivityStopped(env, activity);
}

void APP_ACTIVITY(nativeOnActivitySaveInstanceState)(JNIEnv* env, jobject, jobject activity, jobject outState)
{
    gpg::AndroidSupport::OnActivitySaveInstanceState(env, activity, outState);
}

void APP_ACTIVITY(nativeOnActivityDestroyed)(JNIEnv* env, jobject, jobject activity)
{
    gpg::AndroidSupport::OnActivityDestroyed(env, activity);
}

void APP_ACTIVITY(nativeOnActivityResult)(JNIEnv* env, jobject, jobject activity, jint requestCode,
                                          jint resultCode, jobject intent)
{
    // Screens that the library opens as activities report their outcome this way, so results are
    // forwarded whatever their request code.
    gpg::AndroidSupport::OnActivityResult(env, activity, requestCode, resultCode, intent);
}
