#pragma once

#include "core/geometry.h"

#include <functional>
#include <span>

namespace engine {

/// One finger on the screen. Its id stays the same from the moment it lands until it lifts.
struct Touch {
    int id = 0;

    /// In world coordinates.
    Vec2 location;
};

/// Is offered each new finger, the listener drawn on top first, and follows those that it accepts.
struct TouchListener {
    /// Whether an accepted finger is hidden from every listener below.
    bool swallows = true;
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

/// Follows every finger that no TouchListener swallowed.
struct MultiTouchListener {
    using Handler = std::function<void(std::span<const Touch>)>;

    Handler began;
    Handler moved;
    Handler ended;
    Handler cancelled;
};

} // namespace engine
