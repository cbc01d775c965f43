/*
 * Finds static Java methods and wraps each in a callable that converts its strings and clears any
 * exception the call leaves. JNI_OnLoad stores the machine; once it has, lookups go to Java
 * through the calling thread's environment. Until then they go to the table of host answers, keyed
 * by class, name and signature together.
 */
#include "java/javaBridge.h"

#include "core/log.h"
#include "java/modifiedUtf8.h"

#include <atomic>
#include <map>
#include <memory>
#include <vector>

namespace platform::java {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_6;

std::atomic<JavaVM*> machine = nullptr;
std::map<std::string, StaticMethod> hostMethods;

std::string fullName(const MethodName& method)
{
    return fmt::format("{}.{}{}", method.className, method.name, method.signature);
}

/// Keeps a thread that Java did not start attached to the machine until it ends.
struct Attachment {
    Attachment() { machine.load()->AttachCurrentThread(&environment, nullptr); }
    ~Attachment() { machine.load()->DetachCurrentThread(); }

    void* environment = nullptr;
};

JNIEnv* currentEnvironment()
{
    void* environment = nullptr;
    if (machine && machine.load()->GetEnv(&environment, jniVersion) == JNI_EDETACHED) {
        // Made the first time a detached thread comes here. From then on GetEnv finds the
        // environment itself, and the thread's end detaches it.
        thread_local const Attachment attachment;
        environment = attachment.environment;
    }
    return static_cast<JNIEnv*>(environment);
}

/// Whether an exception was pending. No other call into Java is allowed while one is.
bool clearException(JNIEnv& env)
{
    const bool pending = env.ExceptionCheck();
    env.ExceptionClear();
    return pending;
}

void call(JNIEnv& env, jclass owner, jmethodID method, std::span<const std::string> arguments)
{
    std::vector<jvalue> strings;
    for (const std::string& argument : arguments) {
        // NewStringUTF leaves an exception when it fails; then no further string is made and the
        // method is not called.
        if (!env.ExceptionCheck())
            strings.push_back({.l = env.NewStringUTF(toModifiedUtf8(argument).c_str())});
    }
    if (!env.ExceptionCheck())
        env.CallStaticVoidMethodA(owner, method, strings.data());
    if (clearException(env))
        engine::log::warning("a call into Java ended in an exception");
    // An attached native thread has no return to Java that would free these, so they would pile up
    // until it detaches.
    for (const jvalue& string : strings)
        env.DeleteLocalRef(string.l);
}

StaticMethod findInMachine(JNIEnv& env, const MethodName& name)
{
    // Shared, because std::function copies its target: the class reference goes with the last
    // copy.
    const std::shared_ptr<std::remove_pointer_t<jclass>> owner(
        env.FindClass(name.className), [&env](jclass found) { env.DeleteLocalRef(found); });
    if (clearException(env))
        return {};
    const jmethodID method = env.GetStaticMethodID(owner.get(), name.name, name.signature);
    if (clearException(env))
        return {};
    return [&env, owner, method](auto arguments) { call(env, owner.get(), method, arguments); };
}

} // namespace

JavaVM* virtualMachine()
{
    return machine;
}

StaticMethod findStaticMethod(const MethodName& name)
{
    if (JNIEnv* env = currentEnvironment())
        return findInMachine(*env, name);
    const auto found = hostMethods.find(fullName(name));
    return found == hostMethods.end() ? StaticMethod() : found->second;
}

void setHostMethod(const MethodName& name, StaticMethod answer)
{
    // An empty answer stays in the table, and the lookup returns it just as it does for a missing
    // one.
    hostMethods[fullName(name)] = std::move(answer);
}

} // namespace platform::java

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/)
{
    platform::java::machine = machine;
    return platform::java::jniVersion;
}
