#pragma once

#include "scene/touch.h"

#include <cstdint>
#include <map>

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace desktop {

/// Hands the stage the fingers on a touch screen, and the mouse as one more.
class PointerFingers {
public:
    /// Other kinds of event are ignored.
    void handle(const SDL_Event& event);

private:
    void handleFinger(const SDL_TouchFingerEvent& event);
    int freeId() const;
    void press(const engine::Touch& touch);
    void move(const engine::Touch& touch);

    /// The touch identifier of each finger that is down, by SDL's numbers for its screen and for itself.
    std::map<std::pair<std::int64_t, std::int64_t>, int> ids_;

    /// Where each finger went down, until it has clearly left that place: a tap that slips is still a tap.
    std::map<int, engine::Vec2> restingAt_;
};

} // namespace desktop
