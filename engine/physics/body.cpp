/*
 * Turns calls on a body into shapes and motion of the Chipmunk body that its state holds. Sizes
 * and points are checked first, and unusable ones are logged and left out. Shapes, mass and force
 * gather in the state until a slice is prepared, while velocities go to the Chipmunk body at once
 * and are then limited. Reading the position or rotation first reconciles body and node, so a node
 * moved since the last step counts.
 */
#include "physics/body.h"

#include "core/log.h"
#include "physics/worldState.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(Size size)
{
    const auto [x, y] = size.centre();
    return {{{-x, -y}, {x, -y}, {x, y}, {-x, y}}};
}

/// Counter-clockwise. Empty unless the points enclose something.
std::vector<cpVect> convexHullOf(std::span<const Vec2> points)
{
    std::vector<cpVect> hull;
    // The buffer holds one point more than was given, so it is cut down to the hull afterwards.
    // With no points the callback is never called and the count is 0.
    const int count = convexHullIn(points, [&hull](std::size_t size) {
        hull.resize(size);
        return hull.data();
    });
    hull.resize(static_cast<std::size_t>(count));
    return hull;
}

void warnOfUnusableShape()
{
    log::warning("a body's shape has no usable size, and is left out");
}

} // namespace

int convexHullIn(std::span<const Vec2> points, const std::function<cpVect*(std::size_t)>& bufferFor)
{
    if (points.empty() || !std::ranges::all_of(points, isWithinReach))
        return 0;
    // The hull's search reads one point past the last whenever the last part it splits off is empty: the
    // spare point keeps that read inside the buffer (a buffer that ended at a page's end crashed a race).
    cpVect* hull = bufferFor(points.size() + 1);
    std::ranges::transform(points, hull, toChipmunk);
    const int count = cpConvexHull(static_cast<int>(points.size()), hull, hull, nullptr, 0);
    // Points on one line, such as (0, 0), (1, 0) and (2, 0), leave a hull without area and count
    // as nothing.
    return cpAreaForPoly(count, hull, 0) > 0 ? count : 0;
}

Body::Body(PhysicsWorld& world, Node& node, BodyType type)
    : state_(std::make_unique<State>(*this, world, node, type))
{
}

Body::~Body() = default;

Node* Body::node() const
{
    return state_->node;
}

void Body::addCircle(float radius, PhysicsMaterial material)
{
    if (!isWithinReach({radius, radius}))
        return warnOfUnusableShape();
    radius = std::abs(radius);
    // The moment is worked out for a mass of 1, because addShape multiplies it by the shape's own
    // mass.
    state_->addShape(cpCircleShapeNew(state_->body.get(), radius, cpvzero), material,
                     cpMomentForCircle(1, 0, radius, cpvzero));
}

void Body::addBox(Size size, PhysicsMaterial material)
{
    addPolygon(cornersOf(size), material);
}

void Body::addPolygon(std::span<const Vec2> points, PhysicsMaterial material)
{
    // Chipmunk's raw polygon takes its points as they come and needs them convex and
    // counter-clockwise, which the hull provides. A concave outline is filled out to its hull.
    const std::vector<cpVect> hull = convexHullOf(points);
    if (hull.empty())
        return warnOfUnusableShape();
    const int count = static_cast<int>(hull.size());
    state_->addShape(cpPolyShapeNewRaw(state_->body.get(), count, hull.data(), 0), material,
                     cpMomentForPoly(1, count, hull.data(), cpvzero, 0));
}

void Body::addEdgeBox(Size size, float borderWidth, PhysicsMaterial material)
{
    // Set ahead of the checks, so the body turns static even when its edges are left out.
    state_->type = BodyType::Static;
    const std::vector<cpVect> corners = convexHullOf(cornersOf(size));
    if (corners.empty() || !isWithinReach({borderWidth, borderWidth}))
        return warnOfUnusableShape();

    // Starting from the last corner closes the loop: the first line runs from corner 3 to corner
    // 0, the last from 2 to 3.
    cpVect from = corners.back();
    for (const cpVect to : corners) {
        // A segment's radius is half its width. The moment can be 0 since a static body does not
        // turn.
        state_->addShape(cpSegmentShapeNew(state_->body.get(), from, to, std::abs(borderWidth) / 2), material,
                         0);
        from = to;
    }
}

void Body::setMasks(BodyMasks masks)
{
    state_->masks = masks;
}

void Body::setMass(float mass)
{
    if (mass > 0)
        state_->mass = mass;
    else
        log::warning("a body cannot have a weight of {}", mass);
}

void Body::setRotationOffset(float degrees)
{
    state_->meetNode();
    // The offset is what the present angle lacks: a body at 30 degrees given 90 stores the angle
    // of 60 more. As the body turns later, the offset stays and the sum moves with it.
    if (std::isfinite(degrees))
        state_->angleOffset = angleOfRotation(degrees) - cpBodyGetAngle(state_->body.get());
}

Vec2 Body::position() const
{
    state_->meetNode();
    return fromChipmunk(cpBodyGetPosition(state_->body.get()));
}

float Body::rotation() const
{
    state_->meetNode();
    return rotationOfAngle(cpBodyGetAngle(state_->body.get()));
}

Vec2 Body::velocity() const
{
    return fromChipmunk(cpBodyGetVelocity(state_->body.get()));
}

void Body::setVelocity(Vec2 velocity)
{
    if (state_->type == BodyType::Static || !velocity.isFinite())
        return;
    cpBodySetVelocity(state_->body.get(), toChipmunk(velocity));
    state_->limitSpeed();
}

void Body::setAngularVelocity(float velocity)
{
    if (state_->type == BodyType::Static || !std::isfinite(velocity))
        return;
    cpBodySetAngularVelocity(state_->body.get(), velocity);
    state_->limitSpeed();
}

void Body::setForce(Vec2 force)
{
    // A force that is not finite clears the waiting one instead of leaving it in place.
    state_->nextForce = force.isFinite() ? force : Vec2{};
}

void Body::applyImpulse(Vec2 impulse, Vec2 offset)
{
    if (state_->type == BodyType::Static || !impulse.isFinite() || !offset.isFinite())
        return;

    // Not left to Chipmunk, which learns of a new mass only with the next slice.
    cpBody* body = state_->body.get();
    const cpVect push = cpvmult(toChipmunk(impulse), 1 / state_->usableMass());
    // The cross product is positive for a counter-clockwise push: an offset of (2, 0) and an
    // impulse of (0, 3) give 2 * 3 - 0 * 0 = 6, which the moment then divides.
    const double spin = cpvcross(toChipmunk(offset), toChipmunk(impulse)) / state_->usableMoment();
    cpBodySetVelocity(body, cpvadd(cpBodyGetVelocity(body), push));
    cpBodySetAngularVelocity(body, cpBodyGetAngularVelocity(body) + spin);
    state_->limitSpeed();
}

void Body::leaveNode()
{
    state_->node = nullptr;
    state_->spring = {};
    // Moving the reference out leaves the state without a world, while the local one keeps the
    // world alive through the call below. During a step the space cannot be changed, so the
    // removal has to wait.
    const Ref<PhysicsWorld> world = std::move(state_->world);
    if (world && !world->state_->isStepping)
        world->state_->dropDepartedBodies();
}

} // namespace engine
