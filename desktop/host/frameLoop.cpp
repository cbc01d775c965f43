#include "host/frameLoop.h"

#include "host/activity.h"
#include "scene/stage.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace desktop {

using namespace engine;

namespace {

using Seconds = std::chrono::duration<double>;

std::atomic<bool> wasSignalled = false;
std::atomic<bool> hasBegun = false;

/// A game that is still starting has nothing of its own to finish (every write is already on disk), and may
/// be waiting for something that never comes: it ends at once. From the first frame on, the loop ends the
/// game.
void onSignal(int signal)
{
    if (!hasBegun) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
    wasSignalled = true;
}

double now()
{
    return Seconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// By their places on the keyboard, whatever its layout.
KeyboardFingers::Keys heldKeys()
{
    const Uint8* state = SDL_GetKeyboardState(nullptr);
    const auto held = [state](SDL_Scancode key) { return state[key] != 0; };
    return {
        {held(SDL_SCANCODE_A), held(SDL_SCANCODE_D), held(SDL_SCANCODE_W), held(SDL_SCANCODE_S)},
        {held(SDL_SCANCODE_LEFT), held(SDL_SCANCODE_RIGHT), held(SDL_SCANCODE_UP), held(SDL_SCANCODE_DOWN)}};
}

} // namespace

void FrameLoop::catchSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, onSignal);
}

FrameLoop::FrameLoop(Activity& activity) : activity_(activity), pacer_(stage().frameInterval())
{
    // Or an input method would take the steering keys for the start of a word.
    SDL_StopTextInput();
    matchDisplay();
}

void FrameLoop::run()
{
    hasBegun = true;
    pacer_.restart(now());
    while (!isClosed_ && !wasSignalled) {
        if (stage().isAnimating())
            runFrame();
        else
            rest();
    }
}

void FrameLoop::runFrame()
{
    const FramePacer::Frame frame = pacer_.next(now());
    std::this_thread::sleep_for(Seconds(frame.wait));
    handleEvents();
    for (int step = 0; step < frame.steps && stage().isAnimating(); ++step) {
        keyboard_.update(heldKeys(), stage().frameInterval());
        stage().advance(stage().frameInterval());
    }
    if (stage().isAnimating())
        draw();
}

void FrameLoop::rest()
{
    // A signal that lands on another thread does not end the wait.
    constexpr int longestWaitInMilliseconds = 200;
    SDL_WaitEventTimeout(nullptr, longestWaitInMilliseconds);
    handleEvents();
    if (needsRedraw_)
        draw();
    pacer_.restart(now());
}

void FrameLoop::draw()
{
    stage().draw();
    stage().view()->present();
    needsRedraw_ = false;
}

void FrameLoop::handleEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            isClosed_ = true;
        else if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window);
        else if (stage().isAnimating())
            handleInput(event);
    }
}

void FrameLoop::handleInput(const SDL_Event& event)
{
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_SPACE && !event.key.repeat)
        keyboard_.tapCar();
    else
        pointers_.handle(event);
}

void FrameLoop::handleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        keyboard_.lift();
        activity_.enterBackground();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        activity_.enterForeground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // A window that kept the focus while it was minimised is not given it again.
        if (SDL_GetKeyboardFocus())
            activity_.enterForeground();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        needsRedraw_ = true;
        break;
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        matchDisplay();
    }
}

void FrameLoop::matchDisplay()
{
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(stage().view()->window()), &mode);
    const int refreshes = pacer_.refreshesInFrame(mode.refresh_rate);
    const bool waitsForDisplay = SDL_GL_SetSwapInterval(std::max(refreshes, 1)) == 0;
    pacer_.setPacedByDisplay(refreshes > 0 && waitsForDisplay);
}

} // namespace desktop
