#pragma once

#include "scene/sprite.h"

// The steps that cars are assembled in. The pointers lead to children of the car, and are good while it
// lives.

/// A picture on a car's body.
struct CarPiece {
    std::string frame;
    int zOrder = 0;

    /// It stands `shift` away from the point that lies at these shares of the body's width and height.
    engine::Vec2 shift;
    engine::Vec2 place{0.5F, 0.5F};

    float scale = 1;
    bool hidden = false;
};

engine::Vec2 pointOn(const engine::Node& body, engine::Vec2 shares);
engine::Sprite* addPiece(engine::Node& body, const CarPiece& piece);

/// A missing frame is logged and left out.
engine::Ref<engine::Animation> animationOf(std::initializer_list<std::string_view> frames, float delay);

/// Plays an animation for ever. Null plays nothing.
engine::ActionPtr looped(const engine::Ref<engine::Animation>& animation);

/// Stops a node's actions and runs this one.
void switchTo(engine::Node& node, engine::ActionPtr action);

/// Wheels seem to roll by being squeezed and let out again, from side to side.
struct Bounce {
    float firstWidth = 1;
    float secondWidth = 1;
    float seconds = 0.4F;

    engine::ActionPtr once() const;
    engine::ActionPtr forever() const { return engine::act::forever(once()); }
};

/// Somebody who sits in a car, and flinches when it is hit.
struct Rider {
    /// How a rider takes a hit: swaying with an angry face, with one fixed face, or not at all.
    enum class Temper { Lively, Stiff, Unmoved };

    /// Seats a driver, who sways from side to side. The piece's `frame` is the prefix of the driver's frames.
    static Rider seat(engine::Node& body, CarPiece piece, Temper temper = Temper::Lively);

    /// The single face of a stiff rider.
    static engine::Ref<engine::Animation> fixedFace(const std::string& prefix);

    void idle() const;

    /// Goes back to idling afterwards, and then calls `recovered` if there is one.
    void flinch(std::function<void()> recovered = {}) const;

    engine::Sprite* sprite = nullptr;
    engine::Ref<engine::Animation> idleFrames;
    engine::Ref<engine::Animation> hitFrames;
};
