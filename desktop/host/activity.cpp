/*
 * Plays the part of the Android activity on the desktop, calling the game's native entries in the
 * order of an activity's life. create() comes first, then launch(), with the drawing context set
 * up in between, as its attributes come from the application. After that, the two foreground
 * methods may be called repeatedly, since a call that changes nothing is ignored.
 */
#include "host/activity.h"

#include "foundation/application.h"
#include "host/loggingAds.h"
#include "host/serviceCatalogue.h"
#include "online/javaMethods.h"
#include "online/nativeEntries.h"
#include "scene/stage.h"

namespace desktop {

using namespace engine;
using namespace platform;

Activity::~Activity()
{
    // Without a game service create() never ran, so there is nothing to take down.
    if (!gameService_)
        return;
    // Pauses and stops first, unless already in the background, so that destruction follows a
    // stop.
    setInForeground(false);
    APP_ACTIVITY(nativeOnActivityDestroyed)(nullptr, nullptr, nullptr);
    // The handlers hold `this`, so they must not outlive the activity.
    java::setHostMethod(javaMethods::openUrl, {});
    java::setHostMethod(javaMethods::onClickShare, {});
}

void Activity::create()
{
    gameService_.emplace(store().folder(), readServiceCatalogue);
    PluginManager::instance().registerPlugin("AdsAdmob",
                                             [](JavaVM*) { return std::make_unique<LoggingAds>(); });
    offerJavaMethods();

    initialiseApplication(nullptr, nullptr);
    APP_ACTIVITY(nativeInitGPGS)(nullptr, nullptr, nullptr);
    APP_ACTIVITY(nativeOnActivityCreated)(nullptr, nullptr, nullptr, nullptr);
    setInForeground(true);
}

void Activity::offerJavaMethods()
{
    java::setHostMethod(javaMethods::openUrl, [this](std::span<const std::string> arguments) {
        if (onOpenUrl)
            onOpenUrl(arguments[0]);
    });
    java::setHostMethod(javaMethods::onClickShare, [this](std::span<const std::string> arguments) {
        if (onShare)
            onShare(arguments[0], arguments[1]);
    });
}

void Activity::launch()
{
    Application::instance().didFinishLaunching();
}

void Activity::enterBackground()
{
    if (!inForeground_)
        return;
    // Touches still held down are ended before the game hears that it is leaving.
    stage().cancelAllTouches();
    Application::instance().didEnterBackground();
    setInForeground(false);
}

void Activity::enterForeground()
{
    if (inForeground_)
        return;
    // The reverse of entering the background: here the activity resumes before the application is
    // told.
    setInForeground(true);
    Application::instance().willEnterForeground();
}

void Activity::setInForeground(bool inForeground)
{
    // The exchange stores the new state and yields the old one; if they are equal, no entry is
    // called twice.
    if (std::exchange(inForeground_, inForeground) == inForeground)
        return;
    if (inForeground) {
        APP_ACTIVITY(nativeOnActivityStarted)(nullptr, nullptr, nullptr);
        APP_ACTIVITY(nativeOnActivityResumed)(nullptr, nullptr, nullptr);
    } else {
        APP_ACTIVITY(nativeOnActivityPaused)(nullptr, nullptr, nullptr);
        APP_ACTIVITY(nativeOnActivitySaveInstanceState)(nullptr, nullptr, nullptr, nullptr);
        APP_ACTIVITY(nativeOnActivityStopped)(nullptr, nullptr, nullptr);
    }
}

} // namespace desktop
