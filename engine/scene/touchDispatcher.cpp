/*
 * Keeps, for each finger on the screen, the listeners that took it when it landed. A new finger is
 * offered to the scene's listeners in an order built from the node tree, and those that take it
 * are stored with it in fingers_; its moves and its end go to these alone, even if other listeners
 * have joined the scene since. Ending or cancelling takes the finger out of fingers_ before any
 * handler is told, so a handler may call back into the dispatcher.
 */
#include "scene/touchDispatcher.h"

#include <algorithm>

namespace engine {

// Walks the tree in drawing order: children with a negative z-order, then the node itself, then
// the other children. The split relies on childrenInDrawingOrder() listing the negative ones
// first.
void TouchDispatcher::collectBottomUp(Node& node, std::vector<Follower>& listeners)
{
    const std::vector<Node*>& children = node.childrenInDrawingOrder();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collectBottomUp(**child, listeners);
    for (const auto& listener : node.touchListeners_)
        listeners.push_back({&node, listener, nullptr});
    for (const auto& listener : node.multiTouchListeners_)
        listeners.push_back({&node, nullptr, listener});
    for (; child != children.end(); ++child)
        collectBottomUp(**child, listeners);
}

void TouchDispatcher::notify(const Follower& follower, const Touch& touch,
                             std::function<void(const Touch&)> TouchListener::*single,
                             MultiTouchListener::Handler MultiTouchListener::*multi)
{
    if (follower.single && (*follower.single).*single)
        ((*follower.single).*single)(touch);
    if (follower.multi && (*follower.multi).*multi)
        ((*follower.multi).*multi)({&touch, 1});
}

std::vector<TouchDispatcher::Finger>::iterator TouchDispatcher::find(int id)
{
    return std::find_if(fingers_.begin(), fingers_.end(),
                        [id](const Finger& finger) { return finger.touch.id == id; });
}

void TouchDispatcher::begin(Node& scene, const Touch& touch)
{
    // A finger still held under this id is cancelled first, so that find() has at most one match.
    cancel(touch.id);

    std::vector<Follower> listeners;
    collectBottomUp(scene, listeners);
    std::reverse(listeners.begin(), listeners.end());
    // Single listeners move to the front while each group keeps its top-down order: S1 M1 S2 from
    // the bottom up becomes S2 S1 M1. A swallowing listener therefore hides the finger from every
    // multi listener, even one drawn above it.
    std::stable_partition(listeners.begin(), listeners.end(),
                          [](const Follower& listener) { return listener.single != nullptr; });

    Finger finger{touch, {}};
    for (const Follower& listener : listeners) {
        // Activity is tested at each turn because an earlier handler may have paused or removed
        // the node. A single listener must have `began` set, since calling an empty std::function
        // throws.
        if (!listener.node->isActive() || (listener.single && !listener.single->began(touch)))
            continue;
        if (listener.multi && listener.multi->began)
            listener.multi->began({&touch, 1});
        finger.followers.push_back(listener);
        if (listener.single && listener.single->swallows)
            break;
    }
    fingers_.push_back(std::move(finger));
}

void TouchDispatcher::move(const Touch& touch)
{
    const auto finger = find(touch.id);
    if (finger == fingers_.end() || finger->touch.location == touch.location)
        return;
    finger->touch = touch;
    // Goes through a copy, since a handler may cancel this very finger and so destroy the stored
    // list.
    for (const Follower& follower : std::vector(finger->followers)) {
        if (follower.node->isActive())
            notify(follower, touch, &TouchListener::moved, &MultiTouchListener::moved);
    }
}

std::vector<TouchDispatcher::Follower> TouchDispatcher::lift(int id)
{
    const auto finger = find(id);
    if (finger == fingers_.end())
        return {};
    std::vector<Follower> followers = std::move(finger->followers);
    fingers_.erase(finger);
    return followers;
}

void TouchDispatcher::end(const Touch& touch)
{
    // A node that was paused or removed meanwhile must let go of the finger, but not act on it.
    for (const Follower& follower : lift(touch.id)) {
        if (follower.node->isActive())
            notify(follower, touch, &TouchListener::ended, &MultiTouchListener::ended);
        else
            notify(follower, touch, &TouchListener::cancelled, &MultiTouchListener::cancelled);
    }
}

void TouchDispatcher::cancel(int id)
{
    const auto finger = find(id);
    if (finger == fingers_.end())
        return;
    // Copied because lift() erases the entry that holds it.
    const Touch touch = finger->touch;
    for (const Follower& follower : lift(id))
        notify(follower, touch, &TouchListener::cancelled, &MultiTouchListener::cancelled);
}

void TouchDispatcher::cancelAll()
{
    while (!fingers_.empty())
        cancel(fingers_.back().touch.id);
}

} // namespace engine
