#pragma once

#include "render/quad.h"

#include <span>
#include <vector>

namespace engine {

/// The part of the plane inside some convex outlines; all of it to begin with. Cutting geometry to it clips
/// without touching the stencil buffer or breaking a batch.
class ConvexRegion {
public:
    /// Narrows the region to an outline, which may run either way round. One without area leaves nothing.
    /// Returns false, and changes nothing, unless the outline is convex.
    bool narrowTo(std::span<const Vertex> outline);

    /// Undoes the narrowing since the region had so many edges.
    void widenTo(std::size_t edgeCount) { edges_.resize(edgeCount); }
    std::size_t edgeCount() const { return edges_.size(); }

    /// What lies inside of a convex polygon. The result lasts until the next call.
    std::span<const Vertex> cut(std::span<const Vertex> polygon);

private:
    struct Edge {
        Vec2 point;
        Vec2 inwards;

        float depthOf(Vec2 other) const
        {
            return (other.x - point.x) * inwards.x + (other.y - point.y) * inwards.y;
        }
    };

    std::vector<Edge> edges_;
    std::vector<Vertex> result_;
    std::vector<Vertex> scratch_;
};

} // namespace engine
