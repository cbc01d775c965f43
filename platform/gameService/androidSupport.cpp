/*
 * Turns each activity callback into one verbose line in the system log and leaves the Java
 * environment and objects untouched.
 */
#include "gameService/androidSupport.h"

#include "gameService/gameServices.h"

#include <fmt/core.h>

namespace gpg {
namespace {

// Goes straight to the system log rather than through LocalService, so it works before any service
// exists.
void note(const std::string& line)
{
    DEFAULT_ON_LOG(LogLevel::VERBOSE, line);
}

} // namespace

void AndroidInitialization::JNI_OnLoad(JavaVM* machine)
{
    note(machine ? "running with Java" : "running without Java");
}

namespace AndroidSupport {

void OnActivityCreated(JNIEnv*, jobject, jobject)
{
    note("activity created");
}

void OnActivityStarted(JNIEnv*, jobject)
{
    note("activity started");
}

void OnActivityResumed(JNIEnv*, jobject)
{
    note("activity resumed");
}

void OnActivityPaused(JNIEnv*, jobject)
{
    note("activity paused");
}

void OnActivityStopped(JNIEnv*, jobject)
{
    note("activity stopped");
}

void OnActivitySaveInstanceState(JNIEnv*, jobject, jobject)
{
    note("activity saves its state");
}

void OnActivityDestroyed(JNIEnv*, jobject)
{
    note("activity destroyed");
}

void OnActivityResult(JNIEnv*, jobject, jint requestCode, jint resultCode, jobject)
{
    // The result comes before the request, unlike the parameters: request 7 with result 0 gives
    // "activity result 0 for request 7".
    note(fmt::format("activity result {} for request {}", resultCode, requestCode));
}

} // namespace AndroidSupport
} // namespace gpg
