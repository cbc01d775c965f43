#pragma once

#include "core/geometry.h"
#include "core/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Node;
struct Animation;
struct Colour;

/// A change to a node that takes time. Node::run starts one; the functions of `act` make them.
class Action {
public:
    virtual ~Action() = default;

    /// Also called again for each round of a repeat.
    virtual void start(Node& target) = 0;

    /// Returns the time left over once the action has finished, and nothing while it goes on.
    virtual std::optional<float> advance(Node& target, float seconds) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

/// Times are in seconds and angles in clockwise degrees.
namespace act {

ActionPtr delay(float seconds);

/// Moves add up: two at once, or a setPosition meanwhile, shift the node by both.
ActionPtr moveTo(float seconds, Vec2 position);
ActionPtr moveBy(float seconds, Vec2 offset);

/// Follows a cardinal spline of tension 0 through absolute positions, the same time for each leg.
ActionPtr splineThrough(float seconds, std::vector<Vec2> points);

ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleTo(float seconds, float scaleX, float scaleY);

/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float angle);
ActionPtr rotateTo(float seconds, float skewX, float skewY);

ActionPtr fadeTo(float seconds, int opacity);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Colour colour);

/// Plays the frames once on a sprite and leaves the last one showing. Null plays nothing.
ActionPtr animate(Ref<Animation> animation);

/// The callback may stop its own action or remove its node; the steps after it that take no time still run.
ActionPtr call(std::function<void()> callback);
ActionPtr removeSelf();

ActionPtr sequence(std::vector<ActionPtr> steps);
ActionPtr together(ActionPtr first, ActionPtr second);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr forever(ActionPtr action);

template <class... Steps>
ActionPtr sequence(ActionPtr first, Steps... rest)
{
    std::vector<ActionPtr> steps;
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    return sequence(std::move(steps));
}

} // namespace act
} // namespace engine
