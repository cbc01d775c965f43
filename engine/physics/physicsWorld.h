#pragma once

#include "physics/body.h"

#include <functional>

namespace engine {

/// Two bodies that touch, as the handlers of their world hear of it.
struct Contact {
    /// Null for a body that was removed earlier in the same step.
    Node* a = nullptr;
    Node* b = nullptr;
    Vec2 point;

    /// Known only after solving: all that the two bodies exchanged in the step, as it acted on `a`.
    Vec2 impulse;
};

struct ContactHandlers {
    /// Returning false lets the two shapes pass through each other until they part.
    std::function<bool(const Contact&)> began;

    /// Called at the end of a step, once for each pair of bodies that collided in it.
    std::function<void(const Contact&)> solved;
};

/// A world without gravity that advances only when it is stepped. Its scene and its bodies keep it alive.
class PhysicsWorld final : public Counted {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    /// Gives a node a body without shapes, in place of any that it has. The body is in the world from now
    /// until the node loses it, is removed from its parent, or dies.
    Body& attachBody(Node& node, BodyType type = BodyType::Dynamic);

    /// Turns `body` towards the rotation of `anchor`, counting their rotation offsets; the anchor feels
    /// nothing. A body has one spring, which is stable whatever its values and goes when either body does.
    void addRotarySpring(Body& anchor, Body& body, float stiffness, float damping);

    /// Long steps and fast bodies are taken in slices, so that nothing jumps a wall. Does nothing when it is
    /// called from inside a step.
    void step(float seconds);

    /// Called for each shape found; returning false ends the query. It may remove bodies.
    using ShapeVisitor = std::function<bool(Node&)>;

    /// Queries ignore masks, and see every body where its node is now, oldest first. A rectangle finds the
    /// shapes whose bounding boxes it meets.
    void queryRect(const Rect& rect, const ShapeVisitor& visit);
    void queryPoint(Vec2 point, const ShapeVisitor& visit);

    std::size_t bodyCount() const;

private:
    friend class Body;
    friend class ContactListener;

    struct State;
    std::unique_ptr<State> state_;
};

/// Reports a world's contacts for as long as it lives, except while its node is paused or off stage. It keeps
/// that node alive, so it must belong to somebody else.
class ContactListener {
public:
    ContactListener(PhysicsWorld& world, Node& node, ContactHandlers handlers);
    ContactListener(const ContactListener&) = delete;
    ContactListener& operator=(const ContactListener&) = delete;
    ~ContactListener();

private:
    friend class PhysicsWorld;

    Ref<PhysicsWorld> world_;
    Ref<Node> node_;
    ContactHandlers handlers_;
};

} // namespace engine
