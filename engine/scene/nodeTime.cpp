// A node's actions and timers. Both are run from a copy of their list, and are marked when they end, so
// that a callback may start or stop any of them, its own included.

#include "scene/node.h"
#include "scene/stage.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty frames of a sixtieth must count as half a second.
constexpr double roundingSlack = 1e-5;

} // namespace

struct Node::RunningAction {
    ActionPtr action;
    bool ended = false;
};

struct Node::Timer {
    std::string name;
    std::function<void()> callback;
    float interval = 0;
    bool repeats = false;
    std::uint64_t setInFrame = 0;
    double elapsed = 0;
    bool ended = false;
};

void Node::run(ActionPtr action)
{
    action->start(*this);
    actions_.push_back(std::make_shared<RunningAction>(RunningAction{std::move(action)}));
    noteNeedsTime();
}

void Node::stopAllActions()
{
    for (const auto& running : std::exchange(actions_, {}))
        running->ended = true;
}

void Node::advanceActions(float seconds)
{
    for (const auto& running : std::vector(actions_)) {
        if (!running->ended && isActive() && running->action->advance(*this, seconds))
            std::erase(actions_, running);
    }
}

void Node::schedule(std::string_view name, float interval, std::function<void()> callback)
{
    addTimer(name, interval, true, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, std::function<void()> callback)
{
    addTimer(name, delay, false, std::move(callback));
}

void Node::addTimer(std::string_view name, float interval, bool repeats, std::function<void()> callback)
{
    for (const auto& timer : timers_) {
        if (timer->name == name) {
            timer->interval = interval;
            return;
        }
    }
    timers_.push_back(std::make_shared<Timer>(
        Timer{std::string(name), std::move(callback), interval, repeats, stage().frameNumber()}));
    noteNeedsTime();
}

void Node::noteNeedsTime()
{
    for (Node* node = this; node && !node->timeInBranch_; node = node->parent_)
        node->timeInBranch_ = true;
}

bool Node::isScheduled(std::string_view name) const
{
    return std::any_of(timers_.begin(), timers_.end(),
                       [name](const auto& timer) { return timer->name == name; });
}

void Node::unschedule(std::string_view name)
{
    std::erase_if(timers_, [name](const auto& timer) { return timer->ended = timer->name == name; });
}

void Node::unscheduleAll()
{
    updating_ = false;
    for (const auto& timer : std::exchange(timers_, {}))
        timer->ended = true;
}

void Node::advanceTimers(float seconds)
{
    for (const auto& timer : std::vector(timers_)) {
        if (timer->ended || !isActive() || timer->setInFrame == stage().frameNumber())
            continue;
        timer->elapsed += seconds;
        if (timer->elapsed + roundingSlack < timer->interval)
            continue;

        // One tick a frame at most: a timer that is faster than the frames builds up no debt.
        timer->elapsed = std::min<double>(timer->elapsed - timer->interval, seconds);
        if (!timer->repeats)
            std::erase(timers_, timer);
        timer->callback();
    }
}

void Node::endActionsAndTimers()
{
    stopAllActions();
    unscheduleAll();
    for (const Ref<Node>& child : children_)
        child->endActionsAndTimers();
}

} // namespace engine
