#pragma once

#include "scene/application.h"

#include <jni.h>

/// Starts the game, and stops and resumes it with the device. It lives as long as the process.
class GameApplication final : public engine::Application {
public:
    engine::ContextAttributes contextAttributes() const override;

    /// False only if there is no view and none can be made.
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

/// The library's initialisation entry. The host calls it each time before it asks the application for the
/// context attributes; the first call makes the application.
void initialiseApplication(JNIEnv* env, jobject activity);
