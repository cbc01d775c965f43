#pragma once

#include "render/quad.h"
#include "scene/node.h"

namespace engine {

/// Plain geometry, drawn in the order it was added.
class DrawNode : public Node {
public:
    static DrawNode* create() { return make<DrawNode>(); }

    /// Filled as a fan from its first point.
    void addPolygon(std::span<const Vec2> points, Colour colour);
    void addEllipse(Vec2 centre, Vec2 radii, int segments, Colour colour);
    void addRect(const Rect& rect, Colour colour);

    /// A frame whose lines are centred on the rectangle's edges.
    void addRectOutline(const Rect& rect, float width, Colour colour);
    void clear();

protected:
    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Polygon {
        std::size_t pointCount = 0;
        Colour colour;
    };

    std::vector<Polygon> polygons_;

    /// Those of every polygon, one after the other.
    std::vector<Vec2> points_;

    /// Kept only to spare drawing an allocation.
    std::vector<Vertex> vertices_;
};

} // namespace engine
