#pragma once

#include "core/geometry.h"
#include "core/ref.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <span>

struct cpVect;

namespace engine {

class Node;
class PhysicsWorld;

/// A mass that nothing can push, or a spring that nothing can bend.
inline constexpr float physicsInfinity = std::numeric_limits<float>::infinity();
inline constexpr std::uint32_t allBits = 0xffffffff;

struct PhysicsMaterial {
    float density = 0.1F;
    float restitution = 0.5F;
    float friction = 0.5F;
};

/// Two bodies collide when each one's category meets the other's `collision` mask, and their contact is
/// reported when each one's category meets the other's `contactTest` mask.
struct BodyMasks {
    std::uint32_t category = allBits;
    std::uint32_t collision = allBits;
    std::uint32_t contactTest = 0;
};

enum class BodyType { Dynamic, Static };

/// A node's presence in a physics world. The node owns it; PhysicsWorld::attachBody makes it.
///
/// Shapes are centred on the node, turn with it and ignore its scale. Moving or turning either of node and
/// body moves the other. Values that make no sense, such as those that are not finite, are ignored.
class Body final : public Counted {
public:
    ~Body() override;

    /// Null once the body has been taken from its node.
    Node* node() const;

    /// Each shape adds its mass and moment, by its area and density. A polygon may run either way round.
    void addCircle(float radius, PhysicsMaterial material);
    void addBox(Size size, PhysicsMaterial material);
    void addPolygon(std::span<const Vec2> points, PhysicsMaterial material);

    /// Four lines around an empty inside. It makes the body static.
    void addEdgeBox(Size size, float borderWidth, PhysicsMaterial material);

    void setMasks(BodyMasks masks);

    /// Changes the mass alone: the moment stays as the shapes gave it. A body of infinite mass passes through
    /// static bodies and others like it.
    void setMass(float mass);

    /// The rotation, in clockwise degrees, that a spring takes the body to have as it stands now. It turns
    /// neither node nor shapes: an upright anchor with an offset of 90 holds a body at 90 degrees.
    void setRotationOffset(float degrees);

    /// In world coordinates and clockwise degrees.
    Vec2 position() const;
    float rotation() const;

    /// No body goes faster than `topSpeed`, however it is hit.
    static constexpr float topSpeed = 10000;
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);

    /// In counter-clockwise radians a second.
    void setAngularVelocity(float velocity);

    /// Replaces the force that acts on the centre during the next step.
    void setForce(Vec2 force);

    /// `offset` leads from the body's centre to where the impulse acts, along the world's axes.
    void applyImpulse(Vec2 impulse, Vec2 offset);

private:
    friend class Node;
    friend class PhysicsWorld;

    Body(PhysicsWorld& world, Node& node, BodyType type);

    /// Forgets the node and leaves the world, at once or when the running step ends.
    void leaveNode();

    class State;
    std::unique_ptr<State> state_;
};

/// Works out the convex hull of `points` in the buffer that `bufferFor` gives for the number of points that
/// it asks, and returns how many of them make the hull, counter-clockwise: 0 unless they enclose something.
/// Polygons are made with it; the buffer is given from outside so that it can be set against the end of
/// readable memory.
int convexHullIn(std::span<const Vec2> points, const std::function<cpVect*(std::size_t)>& bufferFor);

} // namespace engine
