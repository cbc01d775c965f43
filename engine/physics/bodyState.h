#pragma once

#include "core/handle.h"
#include "physics/physicsWorld.h"
#include "physics/vectors.h"

#include <vector>

namespace engine {

/// What lies behind a Body. Chipmunk's space cannot be changed while it steps, so changes wait here until
/// the next slice of time begins.
class Body::State {
public:
    using Shape = Handle<cpShape, cpShapeFree>;

    struct Spring {
        Ref<Body> anchor;
        double stiffness = 0;
        double damping = 0;
    };

    State(Body& owner, PhysicsWorld& home, Node& ownNode, BodyType bodyType);

    static Body& ownerOf(const cpBody* body) { return *static_cast<Body*>(cpBodyGetUserData(body)); }

    /// Takes the shape over. `gyration` is its moment for each unit of mass.
    void addShape(cpShape* shape, PhysicsMaterial material, double gyration);

    /// Brings node and body to the same place. If both have moved, the node decides.
    void meetNode();

    /// Brings the space up to date with this body, ahead of a slice of so many seconds.
    void prepareSlice(cpSpace* space, double seconds);
    void leaveSpace();

    void limitSpeed();
    bool isImmovable() const;

    /// These are never zero or infinite, which Chipmunk would not take.
    double usableMass() const;
    double usableMoment() const;

    /// Both are null once the body has left its node.
    Ref<PhysicsWorld> world;
    Node* node;

    BodyType type;
    BodyMasks masks;
    double mass = 0;
    double moment = 0;
    Spring spring;

    /// What a spring adds to the body's angle, in counter-clockwise radians.
    double angleOffset = 0;

    Vec2 nextForce;
    Vec2 actingForce;

    Handle<cpBody, cpBodyFree> body;
    std::vector<Shape> shapes;

private:
    static void updateVelocity(cpBody* moving, cpVect gravity, cpFloat damping, cpFloat seconds);

    void followNode();
    void leadNode();
    void enterSpace(cpSpace* space);
    double springAngle() const { return cpBodyGetAngle(body.get()) + angleOffset; }
    double momentWithSpring(double seconds) const;
    void applySpring(double seconds);

    // Where each of the two was when they last met.
    Vec2 nodeCentre_;
    float nodeRotation_ = 0;
    cpVect bodyCentre_ = cpvzero;
    double bodyAngle_ = 0;

    bool needsReindexing_ = false;
};

/// Chipmunk's angles are counter-clockwise radians, and a node's are clockwise degrees.
inline double angleOfRotation(float degrees)
{
    return -degrees * CP_PI / 180;
}

inline float rotationOfAngle(double radians)
{
    return static_cast<float>(-radians * 180 / CP_PI);
}

} // namespace engine
