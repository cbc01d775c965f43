#pragma once

#include "physics/bodyState.h"

namespace engine {

/// What lies behind a PhysicsWorld.
struct PhysicsWorld::State {
    /// Two bodies that have pushed each other in the running step.
    struct Collision {
        Ref<Body> a;
        Ref<Body> b;
        Vec2 point;
        Vec2 impulse;
    };

    State();

    void dropDepartedBodies();
    void meetNodes();
    double longestSlice() const;
    void advanceSlice(double seconds);
    void query(const std::function<bool(cpShape*)>& matches, const ShapeVisitor& visit);

    // Contacts

    void watchContacts();
    bool beginContact(cpArbiter* arbiter);
    void recordCollision(cpArbiter* arbiter);
    void reportCollisions();
    void tellListeners(const std::function<void(const ContactHandlers&)>& tell) const;

    Handle<cpSpace, cpSpaceFree> space;

    /// Oldest first. Those that leave their nodes during a step stay until its slice is over.
    std::vector<Ref<Body>> bodies;
    std::vector<ContactListener*> listeners;
    std::vector<Collision> collisions;
    bool isStepping = false;
};

} // namespace engine
