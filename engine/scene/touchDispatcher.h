#pragma once

#include "scene/node.h"

namespace engine {

/// Hands each finger to the listeners of a scene, and sees that those who took it hear of its end.
class TouchDispatcher {
public:
    void begin(Node& scene, const Touch& touch);
    void move(const Touch& touch);
    void end(const Touch& touch);
    void cancel(int id);
    void cancelAll();

private:
    /// A node with one of its listeners, of either kind.
    struct Follower {
        Ref<Node> node;
        std::shared_ptr<TouchListener> single;
        std::shared_ptr<MultiTouchListener> multi;
    };

    struct Finger {
        Touch touch;
        std::vector<Follower> followers;
    };

    static void collectBottomUp(Node& node, std::vector<Follower>& listeners);
    static void notify(const Follower& follower, const Touch& touch,
                       std::function<void(const Touch&)> TouchListener::*single,
                       MultiTouchListener::Handler MultiTouchListener::*multi);
    std::vector<Finger>::iterator find(int id);
    std::vector<Follower> lift(int id);

    std::vector<Finger> fingers_;
};

} // namespace engine
