/*
 * Runs the game's JNI bridges against a real Java virtual machine, in both directions. A Java
 * activity is driven through its life and its trail is read from the game's log, while calls from
 * the game to Java are read back through a Java helper that remembers the last one. The machine
 * checks JNI use as it goes, and what it prints counts as a test failure. Host, service and
 * machine are created in that order and so end in reverse, the machine first.
 */
#include "foundation/commonFuncs.h"
#include "gameService/localService.h"
#include "online/gameCenterController.h"
#include "online/javaMethods.h"
#include "online/mySocial.h"
#include "online/webController.h"
#include "support/headlessHost.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using namespace support;
using namespace testing;

/// A real Java virtual machine that checks every JNI call. There can be only one in a process.
class VirtualMachine {
public:
    VirtualMachine()
    {
        std::string texts[] = {"-Xcheck:jni",
                               "-Xint",
                               "-Xmx32m",
                               "-XX:+UseSerialGC",
                               "-XX:-UsePerfData",
                               std::string("-Djava.class.path=") + ACTIVITY_JAR,
                               std::string("-Djava.library.path=") + LIBRARY_FOLDER};
        std::string hook = "vfprintf";
        // The options hold bare pointers into hook and texts, so those strings must outlive the
        // creation call. The hook is the one entry that needs a second field, the function to
        // print through.
        std::vector<JavaVMOption> options{{hook.data(), reinterpret_cast<void*>(&print)}};
        for (std::string& text : texts)
            options.push_back({text.data()});
        // Built only after the last push_back, because a growing vector would move and leave
        // options.data() dangling.
        JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data()};
        if (JNI_CreateJavaVM(&machine_, reinterpret_cast<void**>(&env_), &arguments) != JNI_OK)
            throw std::runtime_error("no virtual machine");
    }
    ~VirtualMachine() { machine_->DestroyJavaVM(); }

    void runActivity()
    {
        const jclass activity = checked(env_->FindClass("org/lodestone/rally/AppActivity"));
        env_->CallStaticVoidMethod(activity, checked(env_->GetStaticMethodID(activity, "live", "()V")));
        // A void call has no result to wrap, so the class is passed through once more just to look
        // for an exception.
        checked(activity);
    }

    std::string lastCall()
    {
        const jclass helper = checked(env_->FindClass(javaMethods::helperClass));
        const jmethodID method = checked(env_->GetStaticMethodID(helper, "lastCall", "()[B"));
        const auto bytes = static_cast<jbyteArray>(checked(env_->CallStaticObjectMethod(helper, method)));
        std::string text(env_->GetArrayLength(bytes), '\0');
        // Copies the bytes into the string's own buffer, so there is no pinned array to release
        // afterwards.
        env_->GetByteArrayRegion(bytes, 0, static_cast<jsize>(text.size()),
                                 reinterpret_cast<jbyte*>(text.data()));
        return checked(text);
    }

private:
    /// The machine speaks only to complain.
    static jint print(FILE* stream, const char* format, va_list arguments)
    {
        // Records a failure without leaving the function, so the message itself is still printed
        // and its length returned to the machine.
        ADD_FAILURE() << "the virtual machine complains";
        return std::vfprintf(stream, format, arguments);
    }

    // Wraps a JNI call: the argument is evaluated first, then a pending exception is printed,
    // which also clears it, and turned into a C++ one that ends the test. Without this the next
    // JNI call would run with an exception pending.
    template <class T>
    T checked(T result)
    {
        if (env_->ExceptionCheck()) {
            env_->ExceptionDescribe();
            throw std::runtime_error("an exception in Java");
        }
        return result;
    }

    JavaVM* machine_ = nullptr;
    JNIEnv* env_ = nullptr;
};

TEST(Java, AnActivityLoadsTheGameCallsItsNativesAndHearsFromItsBridges)
{
    HeadlessHost host({.language = Language::Japanese});
    const gpg::LocalService service(store().folder(), {});
    VirtualMachine java;

    java.runActivity();
    for (const char* line : {"running with Java", "activity created", "activity started", "activity resumed",
                             "activity result -1 for request 9001", "activity paused",
                             "activity saves its state", "activity stopped", "activity destroyed"})
        EXPECT_EQ(host.log.count(line), 1) << line;
    GameCenterController_CPP::openGameCenter();
    EXPECT_TRUE(service.isSignedIn());

    // Often enough for the machine to notice local references that are not deleted.
    for (int round = 0; round < 100; ++round)
        MySocial::share(nullptr, "磁石ふたつ\U0001F9F2\xff", "");
    // The helper joins title, text and the empty last argument with bars, hence the bar at the
    // end. The stray byte \xff must arrive as one U+FFFD.
    EXPECT_EQ(java.lastCall(),
              CommonFuncs::getString("Share", "Share_Title") + "|磁石ふたつ\U0001F9F2\uFFFD|");

    // A thread that stayed attached would keep the machine from ending.
    std::thread([] { webController::openUrl("https://example.org/磁石"); }).join();
    EXPECT_EQ(java.lastCall(), "https://example.org/磁石");
    EXPECT_THAT(host.log.problems(), IsEmpty());

    // Neither a method that throws nor one that is missing leaves an exception behind.
    webController::openUrl("");
    EXPECT_THAT(host.log.problems(), ElementsAre(HasSubstr("exception")));
    EXPECT_FALSE(platform::java::findStaticMethod({javaMethods::helperClass, "missing", "()V"}));
    EXPECT_FALSE(platform::java::findStaticMethod({"org/example/Missing", "missing", "()V"}));
    // Still the earlier address, so the failed calls recorded nothing. The lookup would also throw
    // here if an exception were pending on this thread.
    EXPECT_EQ(java.lastCall(), "https://example.org/磁石");
}

} // namespace
