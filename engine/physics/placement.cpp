#include "physics/placement.h"

#include "scene/node.h"

namespace engine {
namespace {

/// From the node's position to its centre, in its parent's coordinates.
Vec2 centreOffsetOf(const Node& node)
{
    // Most nodes stand by their centre, and rounding must not nudge those off their line.
    constexpr float roundingError = 0.01F;
    const Vec2 offset = node.toParentTransform().apply(node.contentSize().centre()) - node.position();
    return offset.length() < roundingError ? Vec2{} : offset;
}

float inheritedRotationOf(const Node& node)
{
    return node.parent() ? worldRotationOf(*node.parent()) : 0;
}

} // namespace

Vec2 worldCentreOf(const Node& node)
{
    const Vec2 centre = node.position() + centreOffsetOf(node);
    return node.parent() ? node.parent()->toWorld(centre) : centre;
}

void setWorldCentre(Node& node, Vec2 centre)
{
    const Vec2 local = node.parent() ? node.parent()->toLocal(centre) : centre;
    const Vec2 offset = centreOffsetOf(node);
    if (local.isFinite())
        node.setPosition(offset.isFinite() ? local - offset : local);
}

float worldRotationOf(const Node& node)
{
    return inheritedRotationOf(node) + node.rotation();
}

void setWorldRotation(Node& node, float degrees)
{
    node.setRotation(degrees - inheritedRotationOf(node));
}

} // namespace engine
