/*
 * Keeps a Chipmunk body and its node together and brings the space up to date before a slice.
 * prepareSlice hands over the mass, moment and force that have gathered, then enters whatever the
 * space lacks. While the space steps, Chipmunk calls updateVelocity, which adds the spring and the
 * speed limits. meetNode compares each side with the place remembered from their last meeting to
 * tell which one moved.
 */
#include "physics/bodyState.h"

#include "physics/placement.h"

#include <algorithm>

namespace engine {
namespace {

constexpr double lightestMass = 1e-9;

/// Stands in for an infinite mass.
constexpr double heaviestMass = 1e15;

/// In radians a second.
constexpr double topSpin = 200;

} // namespace

// The body is declared after mass and moment, so both are already 0 here and their usable values
// are 1. Declared earlier, it would be made from fields not yet set.
Body::State::State(Body& owner, PhysicsWorld& home, Node& ownNode, BodyType bodyType)
    : world(&home), node(&ownNode), type(bodyType), body(cpBodyNew(usableMass(), usableMoment()))
{
    cpBodySetUserData(body.get(), &owner);
    cpBodySetVelocityUpdateFunc(body.get(), updateVelocity);
}

void Body::State::addShape(cpShape* shape, PhysicsMaterial material, double gyration)
{
    shapes.emplace_back(shape);
    // fmax returns its other argument for NaN, so NaN and negative values both become 0.
    cpShapeSetElasticity(shape, std::fmax(material.restitution, 0));
    cpShapeSetFriction(shape, std::fmax(material.friction, 0));

    // A circle of radius 10 and density 0.1 has an area of about 314 and a mass of 31.4; its
    // gyration of 50 adds a moment of about 1571.
    const double shapeMass = std::fmax(material.density, 0) * cpShapeGetArea(shape);
    mass += shapeMass;
    moment += shapeMass * gyration;
}

void Body::State::meetNode()
{
    if (!node)
        return;
    // The node goes first: its move overwrites the body's place, and leadNode then finds no
    // difference to carry back. Position and rotation are compared separately.
    followNode();
    leadNode();
}

void Body::State::followNode()
{
    if (const Vec2 centre = worldCentreOf(*node); centre != nodeCentre_ && isWithinReach(centre)) {
        nodeCentre_ = centre;
        bodyCentre_ = toChipmunk(centre);
        cpBodySetPosition(body.get(), bodyCentre_);
        needsReindexing_ = true;
    }
    if (const float rotation = worldRotationOf(*node); rotation != nodeRotation_ && std::isfinite(rotation)) {
        nodeRotation_ = rotation;
        bodyAngle_ = angleOfRotation(rotation);
        cpBodySetAngle(body.get(), bodyAngle_);
        needsReindexing_ = true;
    }
}

void Body::State::leadNode()
{
    const double angle = cpBodyGetAngle(body.get());
    const bool hasTurned = angle != bodyAngle_;
    if (hasTurned) {
        bodyAngle_ = angle;
        setWorldRotation(*node, rotationOfAngle(angle));
        // Read back instead of reusing the value just set, so that rounding on the way through the
        // node does not look like a move at the next meeting.
        nodeRotation_ = worldRotationOf(*node);
    }
    // Turning the node can shift its centre, so the centre is set again after a turn even if the
    // body stayed where it was.
    if (const cpVect centre = cpBodyGetPosition(body.get()); hasTurned || !cpveql(centre, bodyCentre_)) {
        bodyCentre_ = centre;
        setWorldCentre(*node, fromChipmunk(centre));
        nodeCentre_ = worldCentreOf(*node);
    }
}

void Body::State::prepareSlice(cpSpace* space, double seconds)
{
    // An anchor that has left its node no longer holds anything.
    if (spring.anchor && !spring.anchor->node())
        spring = {};

    // The type is set here because addEdgeBox can change it after construction. Chipmunk accepts a
    // mass for dynamic bodies alone.
    if (type == BodyType::Static) {
        cpBodySetType(body.get(), CP_BODY_TYPE_STATIC);
    } else {
        cpBodySetMass(body.get(), usableMass());
        cpBodySetMoment(body.get(), momentWithSpring(seconds));
        cpBodySetForce(body.get(), toChipmunk(actingForce));
    }
    enterSpace(space);
}

void Body::State::enterSpace(cpSpace* space)
{
    // This runs for each slice, so what is already in the space is skipped and shapes added since
    // the last one get in.
    if (!cpBodyGetSpace(body.get()))
        cpSpaceAddBody(space, body.get());
    for (const Shape& shape : shapes) {
        if (!cpShapeGetSpace(shape.get()))
            cpSpaceAddShape(space, shape.get());
    }

    // The space looks for moved shapes only among the dynamic ones.
    if (std::exchange(needsReindexing_, false) && type == BodyType::Static)
        cpSpaceReindexShapesForBody(space, body.get());
}

void Body::State::leaveSpace()
{
    cpSpace* space = cpBodyGetSpace(body.get());
    if (!space)
        return;
    for (const Shape& shape : shapes) {
        // A shape added since the last slice may not have entered the space yet.
        if (cpShapeGetSpace(shape.get()))
            cpSpaceRemoveShape(space, shape.get());
    }
    cpSpaceRemoveBody(space, body.get());
}

void Body::State::limitSpeed()
{
    // The direction is kept: (30000, 40000) has a length of 50000 and becomes (6000, 8000).
    cpBodySetVelocity(body.get(), cpvclamp(cpBodyGetVelocity(body.get()), topSpeed));
    cpBodySetAngularVelocity(body.get(), std::clamp(cpBodyGetAngularVelocity(body.get()), -topSpin, topSpin));
}

bool Body::State::isImmovable() const
{
    return type == BodyType::Static || mass >= heaviestMass;
}

double Body::State::usableMass() const
{
    // A body without mass, such as one with no shapes, counts as 1; an infinite mass becomes
    // heaviestMass, which isImmovable looks for.
    return mass > 0 ? std::clamp(mass, lightestMass, heaviestMass) : 1;
}

double Body::State::usableMoment() const
{
    return moment > 0 ? std::clamp(moment, lightestMass, heaviestMass) : 1;
}

void Body::State::updateVelocity(cpBody* moving, cpVect gravity, cpFloat damping, cpFloat seconds)
{
    // Gravity, force and damping come first, then the spring, and the limit last so that it holds
    // for the sum of them.
    cpBodyUpdateVelocity(moving, gravity, damping, seconds);
    State& state = *ownerOf(moving).state_;
    state.applySpring(seconds);
    state.limitSpeed();
}

// Chipmunk's own spring blows up when it is stiff and sticks when it is well damped. This one is integrated
// implicitly, which for one slice comes to a larger moment, so contacts feel the spring as well.
double Body::State::momentWithSpring(double seconds) const
{
    // With a moment of 10, damping 2, stiffness 100 and a slice of 0.1 seconds, this is 10 + (2 +
    // 10) * 0.1 = 11.2.
    return usableMoment() + (spring.damping + spring.stiffness * seconds) * seconds;
}

void Body::State::applySpring(double seconds)
{
    if (!spring.anchor)
        return;
    const double twist = springAngle() - spring.anchor->state_->springAngle();
    // The damping appears only in the divisor. With the numbers above, a body at rest and a twist
    // of 0.5, the momentum is -100 * 0.5 * 0.1 = -5 and the new spin -5 / 11.2, about -0.45. The
    // anchor is not turned in return.
    const double momentum =
        usableMoment() * cpBodyGetAngularVelocity(body.get()) - spring.stiffness * twist * seconds;
    cpBodySetAngularVelocity(body.get(), momentum / momentWithSpring(seconds));
}

} // namespace engine
