/*
 * Translates SDL's finger events and the left mouse button into touches in the stage's design
 * space. A finger gets an identifier when it goes down and gives it up when it lifts; the mouse
 * has a fixed one. Both go through the same press and move, which hold back small movements so
 * that a tap stays in place.
 */
#include "host/pointerFingers.h"

#include "host/fingerIds.h"
#include "scene/stage.h"

#include <SDL.h>

#include <algorithm>

namespace desktop {

using namespace engine;

namespace {

Vec2 toDesignSpace(Vec2 windowShares)
{
    // Shares run from 0 to 1: halfway across a picture 800 design points wide is 400.
    const Vec2 shares = stage().view()->windowToPicture(windowShares);
    const Size design = stage().visibleRect().size;
    return {shares.x * design.width, shares.y * design.height};
}

Touch mouseAt(int x, int y)
{
    // Starting from 1 keeps the division below defined if SDL fills in nothing.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(stage().view()->window(), &width, &height);
    return {fingerIds::mouse, toDesignSpace({static_cast<float>(x) / static_cast<float>(width),
                                             static_cast<float>(y) / static_cast<float>(height)})};
}

/// A touch pad's fingers move the mouse, and SDL can make fingers up from the mouse.
bool isOnScreen(const SDL_TouchFingerEvent& event)
{
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
    return event.touchId != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

void PointerFingers::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (isOnScreen(event.tfinger))
            handleFinger(event.tfinger);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            move(mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // SDL repeats the first finger on a screen as a mouse.
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
            break;
        if (event.type == SDL_MOUSEBUTTONDOWN)
            press(mouseAt(event.button.x, event.button.y));
        else
            stage().touchEnded(mouseAt(event.button.x, event.button.y));
    }
}

void PointerFingers::handleFinger(const SDL_TouchFingerEvent& event)
{
    const std::pair key{event.touchId, event.fingerId};
    // A key that is already known keeps the identifier it has.
    if (event.type == SDL_FINGERDOWN)
        ids_.try_emplace(key, freeId());
    const auto finger = ids_.find(key);
    // A finger can move or lift without a known start, for instance when it went down while the
    // stage was not animating and the frame loop dropped the event. Such events are ignored.
    if (finger == ids_.end())
        return;

    const Touch touch{finger->second, toDesignSpace({event.x, event.y})};
    if (event.type == SDL_FINGERDOWN) {
        press(touch);
    } else if (event.type == SDL_FINGERMOTION) {
        move(touch);
    } else {
        // The touch already holds its own copy of the identifier, so the entry can go before the
        // stage is told.
        ids_.erase(finger);
        stage().touchEnded(touch);
    }
}

void PointerFingers::press(const Touch& touch)
{
    restingAt_[touch.id] = touch.location;
    stage().touchBegan(touch);
}

void PointerFingers::move(const Touch& touch)
{
    constexpr float slip = 10;
    const auto rest = restingAt_.find(touch.id);
    // After a press at (100, 100), a move to (103, 104) is 5 away and is dropped, while (106, 108)
    // is 10 away and goes through. The resting place is then forgotten, so later moves pass even
    // if they come back close to it.
    if (rest != restingAt_.end() && (touch.location - rest->second).length() < slip)
        return;
    restingAt_.erase(touch.id);
    stage().touchMoved(touch);
}

int PointerFingers::freeId() const
{
    // One above the highest in use, not the lowest gap: with 104 and 105 down the next is 106,
    // even after 104 lifts. Once all have lifted, counting starts at 104 again, clear of the
    // mouse's 103.
    int id = fingerIds::touchScreen;
    for (const auto& [key, taken] : ids_)
        id = std::max(id, taken + 1);
    return id;
}

} // namespace desktop
