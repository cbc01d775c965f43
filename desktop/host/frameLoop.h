#pragma once

#include "host/framePacer.h"
#include "host/keyboardFingers.h"
#include "host/pointerFingers.h"

struct SDL_WindowEvent;

namespace desktop {

class Activity;

/// Drives a launched game in the stage's window: takes its events, steps it and draws it.
class FrameLoop {
public:
    /// From now on SIGINT and SIGTERM end the process at once until a loop runs, and then end the loop.
    static void catchSignals();

    explicit FrameLoop(Activity& activity);

    /// Until the window is closed or a signal comes.
    void run();

private:
    void runFrame();
    void rest();
    void draw();
    void handleEvents();
    void handleInput(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void matchDisplay();

    Activity& activity_;
    FramePacer pacer_;
    PointerFingers pointers_;
    KeyboardFingers keyboard_;
    bool isClosed_ = false;

    /// Whether the window has lost its picture.
    bool needsRedraw_ = false;
};

} // namespace desktop
