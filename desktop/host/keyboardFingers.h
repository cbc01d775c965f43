#pragma once

#include "host/fingerIds.h"
#include "scene/node.h"

class CarsRun;

namespace desktop {

/// Gives a keyboard the two fingers that a race needs. They are ordinary touches, and stay off the screen
/// outside a race and while something covers it.
class KeyboardFingers {
public:
    /// Four keys that steer one magnet.
    struct Cluster {
        bool left = false;
        bool right = false;
        bool up = false;
        bool down = false;
    };

    struct Keys {
        Cluster leftMagnet;
        Cluster rightMagnet;
    };

    /// In design points a second, along each axis.
    static constexpr float speed = 1500;

    /// Call before every step of the stage, with the keys that are held.
    void update(const Keys& keys, float seconds);
    void tapCar();

    /// The fingers come down again by themselves if they still have something to do.
    void lift();

private:
    /// Slides a magnet as far as it will go while a key is held, and back home when none is.
    struct Finger {
        void slide(const engine::Node& magnet, Cluster keys, float reach);
        void lift();

        int id = 0;
        engine::Vec2 home;
        bool isDown = false;

        /// Whether the keys have taken the magnet from its home. One that the mouse has moved is left alone.
        bool isAway = false;
    };

    void meet(const CarsRun* race);

    /// Only ever compared: the race may be gone.
    const CarsRun* knownRace_ = nullptr;
    Finger left_{fingerIds::leftKeys};
    Finger right_{fingerIds::rightKeys};
};

} // namespace desktop
