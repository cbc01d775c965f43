// The actions that call back, or that order other actions.

#include "scene/action.h"
#include "scene/node.h"

#include <algorithm>

namespace engine::act {
namespace {

// Acts in `advance` and not in `start`, and passes on all the time it was given, so the next step
// of a sequence runs within the same frame.
class Instant final : public Action {
public:
    explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

    void start(Node& /*target*/) override {}
    std::optional<float> advance(Node& target, float seconds) override
    {
        effect_(target);
        return seconds;
    }

private:
    std::function<void(Node&)> effect_;
};

// Passes the time that one step leaves over to the next, so no time is lost between them. With
// steps of 0.3 and 0.5 seconds, an advance of 0.4 ends the first and takes the second 0.1 seconds
// on its way.
class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}

    void start(Node& target) override { startStep(target, 0); }
    std::optional<float> advance(Node& target, float seconds) override
    {
        // An empty sequence, or one that has run out, gives back all its time.
        while (current_ < steps_.size()) {
            const std::optional<float> left = steps_[current_]->advance(target, seconds);
            if (!left)
                return std::nullopt;
            seconds = *left;
            // A step starts only when the one before has finished, so a tween reads its starting
            // values from the node as the earlier steps left it.
            startStep(target, current_ + 1);
        }
        return seconds;
    }

private:
    // A step equal to the number of steps is allowed and marks the end.
    void startStep(Node& target, std::size_t step)
    {
        current_ = step;
        if (step < steps_.size())
            steps_[step]->start(target);
    }

    std::vector<ActionPtr> steps_;
    std::size_t current_ = 0;
};

class Together final : public Action {
public:
    Together(ActionPtr first, ActionPtr second) : parts_{{std::move(first)}, {std::move(second)}} {}

    void start(Node& target) override
    {
        for (Part& part : parts_) {
            // Lets a repeat run both parts again.
            part.finished = false;
            part.action->start(target);
        }
    }

    std::optional<float> advance(Node& target, float seconds) override
    {
        float leastLeft = seconds;
        for (Part& part : parts_) {
            // Advancing a finished part again would, for instance, make a callback fire twice.
            if (part.finished)
                continue;
            const std::optional<float> left = part.action->advance(target, seconds);
            part.finished = left.has_value();
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        return parts_[0].finished && parts_[1].finished ? std::optional(leastLeft) : std::nullopt;
    }

private:
    struct Part {
        ActionPtr action;
        bool finished = false;
    };

    Part parts_[2];
};

class Repeat final : public Action {
public:
    /// Without a number of rounds it never ends.
    Repeat(std::optional<int> rounds, ActionPtr action) : rounds_(rounds), action_(std::move(action)) {}

    void start(Node& target) override
    {
        // Counted afresh at each start, so a repeat inside another repeat gets its full number of
        // rounds every time.
        roundsLeft_ = rounds_;
        action_->start(target);
    }

    std::optional<float> advance(Node& target, float seconds) override
    {
        // A round that takes no time must not hang the frame.
        constexpr int mostRoundsInAFrame = 16;
        // When the limit is reached, the rest of the frame's time is dropped and the rounds go on
        // in the next frame: 20 rounds of a bare callback take 16 in one frame and 4 in the next.
        for (int round = 0; round < mostRoundsInAFrame; ++round) {
            // With zero or fewer rounds the action is started but never advanced.
            if (roundsLeft_ && *roundsLeft_ <= 0)
                return seconds;
            const std::optional<float> left = action_->advance(target, seconds);
            if (!left)
                break;
            seconds = *left;
            if (roundsLeft_)
                --*roundsLeft_;
            // Each round begins from where the last one left the node, so a repeated `moveBy`
            // travels on.
            action_->start(target);
        }
        return std::nullopt;
    }

private:
    std::optional<int> rounds_;
    std::optional<int> roundsLeft_;
    ActionPtr action_;
};

} // namespace

ActionPtr call(std::function<void()> callback)
{
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr removeSelf()
{
    // A pointer to a member function fits here, with the target as the object it is called on.
    return std::make_unique<Instant>(&Node::removeFromParent);
}

ActionPtr sequence(std::vector<ActionPtr> steps)
{
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr together(ActionPtr first, ActionPtr second)
{
    return std::make_unique<Together>(std::move(first), std::move(second));
}

ActionPtr repeat(int times, ActionPtr action)
{
    return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr forever(ActionPtr action)
{
    return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

} // namespace engine::act
