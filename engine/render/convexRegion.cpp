/*
 * Keeps a convex region as a list of edges that face inwards, and clips polygons against them one
 * after another. narrowTo appends the edges of an outline, or none if it has a dent, and widenTo
 * drops the latest ones, so narrowings nest like a stack.
 */
#include "render/convexRegion.h"

#include "core/numbers.h"

namespace engine {
namespace {

/// In points. Shorter edges have no direction to speak of, and shallower dents are rounding errors.
constexpr float tolerance = 0.02F;

/// Positive for an outline that runs counter-clockwise.
float signedArea(std::span<const Vertex> outline)
{
    // Sums the triangles of a fan from the first vertex; fewer than three vertices give 0.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        const Vec2 a = outline[i - 1].position - outline[0].position;
        const Vec2 b = outline[i].position - outline[0].position;
        area += (a.x * b.y - a.y * b.x) / 2;
    }
    return area;
}

Vertex between(const Vertex& from, const Vertex& to, float share)
{
    const auto channel = [&](std::uint8_t Colour::*member) {
        return toByte(std::lerp(from.colour.*member, to.colour.*member, share) + 0.5);
    };
    return {from.position + (to.position - from.position) * share,
            from.texCoord + (to.texCoord - from.texCoord) * share,
            {channel(&Colour::r), channel(&Colour::g), channel(&Colour::b), channel(&Colour::a)}};
}

} // namespace

bool ConvexRegion::narrowTo(std::span<const Vertex> outline)
{
    const std::size_t before = edges_.size();
    const float area = signedArea(outline);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 start = outline[i].position;
        const Vec2 along = outline[(i + 1) % outline.size()].position - start;
        if (along.length() < tolerance)
            continue;
        // Turning an edge a quarter to the left points inwards if the outline runs
        // counter-clockwise, and the sign of the area flips it otherwise. An edge along (2, 0)
        // gets (0, 1) for a positive area and (0, -1) for a negative one.
        const Edge edge{start, Vec2{-along.y, along.x} / std::copysign(along.length(), area)};
        if (std::ranges::any_of(outline,
                                [&](const Vertex& v) { return edge.depthOf(v.position) < -tolerance; })) {
            widenTo(before);
            return false;
        }
        edges_.push_back(edge);
    }
    // Nothing lies inside an edge that faces nowhere.
    if (edges_.size() < before + 3)
        edges_.emplace_back();
    return true;
}

std::span<const Vertex> ConvexRegion::cut(std::span<const Vertex> polygon)
{
    for (const Edge& edge : edges_) {
        // Zero counts as outside, so the blank edge that narrowTo adds for an outline without area
        // cuts everything away.
        const auto isInside = [&](const Vertex& vertex) { return edge.depthOf(vertex.position) > 0; };
        // An empty polygon passes here too, so back() below always has a vertex.
        if (std::ranges::all_of(polygon, isInside))
            continue;

        scratch_.clear();
        const Vertex* previous = &polygon.back();
        for (const Vertex& vertex : polygon) {
            if (isInside(*previous) != isInside(vertex)) {
                // The two depths lie on either side of zero: 3 and -1 put the crossing at 3 / (3 +
                // 1) = 0.75 of the way.
                const float depth = edge.depthOf(previous->position);
                scratch_.push_back(
                    between(*previous, vertex, depth / (depth - edge.depthOf(vertex.position))));
            }
            if (isInside(vertex))
                scratch_.push_back(vertex);
            previous = &vertex;
        }
        // The polygon may still view result_ while scratch_ is filled, so they trade places only
        // afterwards. If no edge cuts, the caller's own vertices are returned.
        std::swap(result_, scratch_);
        polygon = result_;
    }
    return polygon;
}

} // namespace engine
