// The actions that change one property of a node over a fixed time.

#include "core/numbers.h"
#include "scene/action.h"
#include "scene/sprite.h"

namespace engine::act {
namespace {

/// Calls `begin` with the node at each start, for a function that takes the node to a share of the way.
template <class Begin>
class Tween final : public Action {
public:
    // A negative length counts as zero. Such a tween goes straight to its end on the first advance
    // and gives back all the time.
    Tween(float seconds, Begin begin) : duration_(seconds > 0 ? seconds : 0), begin_(std::move(begin)) {}

    void start(Node& target) override
    {
        elapsed_ = 0;
        // Built anew at each start, so that it captures the node's values of that moment. It is
        // emplaced because a lambda with captures cannot be assigned.
        apply_.emplace(begin_(target));
    }

    std::optional<float> advance(Node& /*target*/, float seconds) override
    {
        // Frame times summed in floating point may fall just short of the duration; without the
        // slack the tween would then need one more frame.
        constexpr double roundingSlack = 1e-5;
        elapsed_ += seconds;
        if (elapsed_ + roundingSlack < duration_) {
            (*apply_)(static_cast<float>(elapsed_ / duration_));
            return std::nullopt;
        }
        (*apply_)(1);
        // A tween of 0.5 seconds that has reached 0.6 gives back 0.1. One that ended within the
        // slack would give a negative time, hence the lower bound of zero.
        return static_cast<float>(std::max(elapsed_ - duration_, 0.0));
    }

private:
    double duration_;
    double elapsed_ = 0;
    Begin begin_;
    // Empty until the first `start`, which therefore has to come before `advance`. What it holds
    // may refer to the node and to the captures of `begin_`, so both must outlive it.
    std::optional<std::invoke_result_t<Begin, Node&>> apply_;
};

template <class Begin>
ActionPtr tween(float seconds, Begin begin)
{
    return std::make_unique<Tween<Begin>>(seconds, std::move(begin));
}

/// Exact at both ends.
Vec2 mix(Vec2 from, Vec2 to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// Rounds to the nearest step: halfway from 0 to 255 is 127.5, which becomes 128.
std::uint8_t mix(int from, int to, float share)
{
    return toByte(std::round(std::lerp(static_cast<float>(from), static_cast<float>(to), share)));
}

/// Carries along whatever else has moved the node since the last frame.
auto glide(Node& node, Vec2 to)
{
    return
        [&node, to, from = node.position(), placed = node.position(), drift = Vec2{}](float share) mutable {
            // Whatever separates the node from where this glide last put it was done by others. If
            // a glide from 0 to 100 put the node at 50 and something shifts it to 60, the drift is
            // 10 and the glide ends at 110.
            drift += node.position() - placed;
            placed = mix(from, to, share) + drift;
            node.setPosition(placed);
        };
}

Vec2 pointOnSpline(const std::vector<Vec2>& points, float share)
{
    const int last = static_cast<int>(points.size()) - 1;
    const float along = share * static_cast<float>(last);
    const int leg = toInt(along);
    // Beyond either end the end point is repeated. This gives the outer legs the neighbours they
    // lack, and at share 1, where `leg` is already the last index, it makes the span zero.
    const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };

    const Vec2 from = point(leg);
    const Vec2 span = point(leg + 1) - from;
    // The slope at a point is half the way between its two neighbours, so adjoining legs meet
    // without a kink.
    const Vec2 leaving = (point(leg + 1) - point(leg - 1)) / 2;
    const Vec2 arriving = (point(leg + 2) - from) / 2;
    const float t = along - static_cast<float>(leg);
    // A cubic in `t`: at 0 it gives `from`, and at 1 the terms add up to `span`, which is the next
    // point.
    return from +
           (leaving + (span * 3 - leaving * 2 - arriving + (leaving + arriving - span * 2) * t) * t) * t;
}

} // namespace

ActionPtr delay(float seconds)
{
    // A tween that changes nothing, so a delay hands on its leftover time like the others.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

ActionPtr moveTo(float seconds, Vec2 position)
{
    return tween(seconds, [position](Node& node) { return glide(node, position); });
}

ActionPtr moveBy(float seconds, Vec2 offset)
{
    // The goal is worked out at each start, so every round of a repeat moves a further `offset`.
    return tween(seconds, [offset](Node& node) { return glide(node, node.position() + offset); });
}

ActionPtr splineThrough(float seconds, std::vector<Vec2> points)
{
    if (points.empty())
        return delay(seconds);
    return tween(seconds, [points = std::move(points)](Node& node) {
        // Refers to the points held by the tween's own `begin_` instead of copying them at each
        // start. Positions are set outright, so other moves of the node are overwritten and not
        // added.
        return [&node, &points](float share) { node.setPosition(pointOnSpline(points, share)); };
    });
}

ActionPtr scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

ActionPtr scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [to = Vec2{scaleX, scaleY}](Node& node) {
        return [&node, to, from = Vec2{node.scaleX(), node.scaleY()}](float share) {
            const Vec2 scale = mix(from, to, share);
            node.setScale(scale.x, scale.y);
        };
    });
}

ActionPtr rotateTo(float seconds, float angle)
{
    return rotateTo(seconds, angle, angle);
}

ActionPtr rotateTo(float seconds, float skewX, float skewY)
{
    return tween(seconds, [to = Vec2{skewX, skewY}](Node& node) {
        const Vec2 turn = to - node.skew();
        // Starts from an equal angle at most half a turn from the goal. From 350 to 10 the
        // difference of -340 becomes 20, so the node turns from -10 to 10 and ends on exactly the
        // angle asked for.
        const Vec2 from = to - Vec2{std::remainder(turn.x, 360.0F), std::remainder(turn.y, 360.0F)};
        return [&node, from, to](float share) { node.setSkew(mix(from, to, share)); };
    });
}

ActionPtr fadeTo(float seconds, int opacity)
{
    return tween(seconds, [opacity](Node& node) {
        // Starts from the opacity the node has by then, so a fade that follows an unfinished one
        // does not jump.
        return [&node, opacity, from = node.opacity()](float share) {
            node.setOpacity(mix(from, opacity, share));
        };
    });
}

ActionPtr fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

ActionPtr fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Colour colour)
{
    return tween(seconds, [to = colour](Node& node) {
        return [&node, to, from = node.colour()](float share) {
            node.setColour({mix(from.r, to.r, share), mix(from.g, to.g, share), mix(from.b, to.b, share)});
        };
    });
}

ActionPtr animate(Ref<Animation> animation)
{
    if (!animation || animation->frames.empty())
        return delay(0);
    const auto count = static_cast<float>(animation->frames.size());
    const float seconds = animation->delay * count;
    return tween(seconds, [animation = std::move(animation), count](Node& node) {
        // A node that is no sprite shows nothing, but the time passes all the same. The reference
        // is to the handle kept in `begin_`, which holds on to the animation.
        return [sprite = dynamic_cast<Sprite*>(&node), &animation, count](float share) {
            // Four frames at share 0.5 give index 2. Share 1 would give 4, one past the end, so it
            // is held at the last frame.
            SpriteFrame* frame = animation->frames[toInt(std::min(share * count, count - 1))].get();
            if (sprite && sprite->frame() != frame)
                sprite->setFrame(frame);
        };
    });
}

} // namespace engine::act
