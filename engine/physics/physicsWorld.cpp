#include "physics/physicsWorld.h"

#include "physics/worldState.h"
#include "scene/node.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr double longestStep = 1;
constexpr double slicesPerSecond = 120;

/// The furthest that a shape may go in one slice, in points.
constexpr double longestStride = 20;

/// Lets a frame that is a little late keep its number of slices.
constexpr double sliceTolerance = 0.1;

// These stand in for infinity. Stiffness goes far higher, so that a rigid spring wins over any damping.
constexpr double highestStiffness = 1e30;
constexpr double highestDamping = 1e20;

/// Debian's Chipmunk greets a new space with a banner on standard output, which is not for the player.
cpSpace* newSpaceQuietly()
{
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    if (output < 0)
        return cpSpaceNew();

    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    dup2(output, STDOUT_FILENO);
    close(nowhere);
    close(output);
    return space;
}

} // namespace

PhysicsWorld::State::State() : space(newSpaceQuietly())
{
    watchContacts();
}

void PhysicsWorld::State::dropDepartedBodies()
{
    for (const Ref<Body>& body : bodies) {
        if (!body->node())
            body->state_->leaveSpace();
    }
    std::erase_if(bodies, [](const Ref<Body>& body) { return !body->node(); });
}

void PhysicsWorld::State::meetNodes()
{
    for (const Ref<Body>& body : bodies)
        body->state_->meetNode();
}

double PhysicsWorld::State::longestSlice() const
{
    double rate = slicesPerSecond;
    for (const Ref<Body>& body : bodies) {
        if (!body->state_->shapes.empty())
            rate = std::max(rate, body->velocity().length() / longestStride);
    }
    return 1 / rate;
}

void PhysicsWorld::State::advanceSlice(double seconds)
{
    for (const Ref<Body>& body : bodies)
        body->state_->prepareSlice(space.get(), seconds);
    cpSpaceStep(space.get(), seconds);
    dropDepartedBodies();
    for (const Ref<Body>& body : bodies)
        body->state_->limitSpeed();
}

// The space's own queries would miss new bodies and forbid removing any, and a race has only a few dozen.
void PhysicsWorld::State::query(const std::function<bool(cpShape*)>& matches, const ShapeVisitor& visit)
{
    meetNodes();
    std::vector<Ref<Body>> found;
    for (const Ref<Body>& body : bodies) {
        for (const auto& shape : body->state_->shapes) {
            cpShapeCacheBB(shape.get());
            if (matches(shape.get()))
                found.push_back(body);
        }
    }
    for (const Ref<Body>& body : found) {
        if (body->node() && !visit(*body->node()))
            return;
    }
}

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<State>()) {}

PhysicsWorld::~PhysicsWorld() = default;

Body& PhysicsWorld::attachBody(Node& node, BodyType type)
{
    const Ref<Body> body(new Body(*this, node, type));
    node.removeBody();
    node.body_ = body;
    state_->bodies.push_back(body);
    return *body;
}

void PhysicsWorld::addRotarySpring(Body& anchor, Body& body, float stiffness, float damping)
{
    if (body.node())
        body.state_->spring = {&anchor, std::fmin(std::fmax(stiffness, 0), highestStiffness),
                               std::fmin(std::fmax(damping, 0), highestDamping)};
}

void PhysicsWorld::step(float seconds)
{
    if (state_->isStepping || !(seconds > 0))
        return;

    // A handler may let go of the whole scene.
    const Ref<PhysicsWorld> keptAlive(this);
    state_->isStepping = true;
    state_->meetNodes();
    for (const Ref<Body>& body : state_->bodies)
        body->state_->actingForce = std::exchange(body->state_->nextForce, {});

    for (double left = std::min<double>(seconds, longestStep); left > 0;) {
        const double slice = left / std::max(std::ceil(left / state_->longestSlice() - sliceTolerance), 1.0);
        state_->advanceSlice(slice);
        left -= slice;
    }

    state_->meetNodes();
    state_->reportCollisions();
    state_->dropDepartedBodies();
    state_->isStepping = false;
}

void PhysicsWorld::queryRect(const Rect& rect, const ShapeVisitor& visit)
{
    const cpBB box = cpBBNew(rect.left(), rect.bottom(), rect.right(), rect.top());
    state_->query([box](cpShape* shape) { return cpBBIntersects(cpShapeGetBB(shape), box); }, visit);
}

void PhysicsWorld::queryPoint(Vec2 point, const ShapeVisitor& visit)
{
    const auto isUnderPoint = [at = toChipmunk(point)](cpShape* shape) {
        return cpBBContainsVect(cpShapeGetBB(shape), at) && cpShapePointQuery(shape, at, nullptr) <= 0;
    };
    state_->query(isUnderPoint, visit);
}

std::size_t PhysicsWorld::bodyCount() const
{
    return state_->bodies.size();
}

} // namespace engine
