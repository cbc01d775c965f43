/*
 * Ties the game to the life cycle of its host. The entry function makes the one application object
 * and hands the Java virtual machine to the plugins; launching then puts the loading screen on the
 * stage. Going to the background stops animation and sound, and coming back starts them again.
 */
#include "foundation/application.h"

#include "ads/pluginManager.h"
#include "audio/audio.h"
#include "foundation/commonData.h"
#include "foundation/designSpace.h"
#include "foundation/loadingLayer.h"
#include "java/javaBridge.h"
#include "online/serviceLog.h"
#include "scene/stage.h"

using namespace engine;

void initialiseApplication(JNIEnv* /*env*/, jobject /*activity*/)
{
    using namespace platform;
    systemLog::write(systemLog::Priority::Debug, systemLogTag, "initialising the application");
    // The host calls this entry repeatedly, so without the check a second application would be
    // made.
    if (!Application::exists())
        new GameApplication;
    PluginManager::instance().setJavaVM(java::virtualMachine());
}

ContextAttributes GameApplication::contextAttributes() const
{
    return {.redBits = 8, .greenBits = 8, .blueBits = 8, .alphaBits = 8, .depthBits = 24, .stencilBits = 8};
}

bool GameApplication::didFinishLaunching()
{
    // A view that is already there is kept, and just the scene starts afresh.
    if (!stage().view()) {
        std::unique_ptr<View> view = View::create({.title = "My Game", .context = contextAttributes()});
        if (!view)
            return false;
        stage().setView(std::move(view));
    }
    stage().setDesignSize(designSize);
    stage().setFrameInterval(1.0F / 60);
    stage().replaceScene(LoadingLayer::createScene());
    return true;
}

void GameApplication::didEnterBackground()
{
    stage().setAnimating(false);
    audio().pauseMusic();
    audio().pauseEffects();
}

void GameApplication::willEnterForeground()
{
    stage().setAnimating(true);
    audio().resumeMusic();
    audio().resumeEffects();
    // Only a request is left here: animation is running again by now, and the pause itself is up
    // to whoever reads the flag.
    if (commonData().raceRunning)
        commonData().pauseRequested = true;
}
