/*
 * Turns Chipmunk's collision callbacks into calls on the world's listeners. A new touch is told at
 * once, in the middle of a space step, and a handler can veto it. Pushes are summed for each pair
 * of bodies over the slices of a step, and reportCollisions tells them after the last slice.
 * Listeners enter the world's list when built and leave it when destroyed, even while it is being
 * walked.
 */
#include "physics/worldState.h"
#include "scene/node.h"

#include <algorithm>

namespace engine {
namespace {

bool collide(const BodyMasks& a, const BodyMasks& b)
{
    // Both sides must accept: categories 1 and 2 with collision masks 2 and 0 give 1 & 0 = 0, so
    // the pair passes through.
    return (a.category & b.collision) != 0 && (b.category & a.collision) != 0;
}

bool areReported(const BodyMasks& a, const BodyMasks& b)
{
    return (a.category & b.contactTest) != 0 && (b.category & a.contactTest) != 0;
}

Vec2 firstPointOf(const cpArbiter* arbiter)
{
    return fromChipmunk(cpvlerp(cpArbiterGetPointA(arbiter, 0), cpArbiterGetPointB(arbiter, 0), 0.5));
}

} // namespace

void PhysicsWorld::State::watchContacts()
{
    cpCollisionHandler* handler = cpSpaceAddDefaultCollisionHandler(space.get());
    handler->userData = this;
    handler->beginFunc = [](cpArbiter* arbiter, cpSpace*, void* state) -> cpBool {
        return static_cast<State*>(state)->beginContact(arbiter);
    };
    handler->postSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* state) {
        static_cast<State*>(state)->recordCollision(arbiter);
    };
}

bool PhysicsWorld::State::beginContact(cpArbiter* arbiter)
{
    CP_ARBITER_GET_BODIES(arbiter, first, second);
    Body::State& a = *Body::State::ownerOf(first).state_;
    Body::State& b = *Body::State::ownerOf(second).state_;

    // The masks do not silence the report: a pair that passes through is still told below, and a
    // handler can only turn true into false.
    bool goesOn = collide(a.masks, b.masks) && !(a.isImmovable() && b.isImmovable());
    if (areReported(a.masks, b.masks)) {
        const Vec2 point = firstPointOf(arbiter);
        a.meetNode();
        b.meetNode();
        tellListeners([&](const ContactHandlers& handlers) {
            // A copy, since a handler may destroy its own listener.
            if (const auto began = handlers.began; began && !began({a.node, b.node, point}))
                goesOn = false;
        });
    }
    return goesOn;
}

void PhysicsWorld::State::recordCollision(cpArbiter* arbiter)
{
    CP_ARBITER_GET_BODIES(arbiter, first, second);
    Body* a = &Body::State::ownerOf(first);
    Body* b = &Body::State::ownerOf(second);
    if (!areReported(a->state_->masks, b->state_->masks))
        return;

    const Vec2 impulse = fromChipmunk(cpArbiterTotalImpulse(arbiter));
    const auto known = std::ranges::find_if(collisions, [a, b](const Collision& collision) {
        return (collision.a == a && collision.b == b) || (collision.a == b && collision.b == a);
    });
    // The first push fixes the order and the point. If A, B gave (3, 0), a later (2, 0) that
    // arrives as B, A is subtracted, leaving (1, 0).
    if (known == collisions.end())
        collisions.push_back({a, b, firstPointOf(arbiter), impulse});
    else
        known->impulse += known->a == a ? impulse : -impulse;
}

void PhysicsWorld::State::reportCollisions()
{
    // isStepping is still set here, so a handler that calls step adds nothing to the list being
    // walked.
    for (const Collision& collision : collisions) {
        tellListeners([&collision](const ContactHandlers& handlers) {
            if (const auto solved = handlers.solved)
                solved({collision.a->node(), collision.b->node(), collision.point, collision.impulse});
        });
    }
    collisions.clear();
}

void PhysicsWorld::State::tellListeners(const std::function<void(const ContactHandlers&)>& tell) const
{
    // Handlers may add or destroy listeners, so the loop walks a copy and looks each pointer up in
    // the live list before following it.
    for (const ContactListener* listener : std::vector(listeners)) {
        if (std::ranges::find(listeners, listener) != listeners.end() && listener->node_->isActive())
            tell(listener->handlers_);
    }
}

ContactListener::ContactListener(PhysicsWorld& world, Node& node, ContactHandlers handlers)
    : world_(&world), node_(&node), handlers_(std::move(handlers))
{
    world_->state_->listeners.push_back(this);
}

ContactListener::~ContactListener()
{
    std::erase(world_->state_->listeners, this);
}

} // namespace engine
