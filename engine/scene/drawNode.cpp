/*
 * Collects filled polygons and sends them to the renderer one by one. The other shapes are turned
 * into points for addPolygon(), which appends them to one shared array and records only their
 * number. Both lists must therefore grow and be emptied together, as draw() finds each polygon's
 * points by walking the array in the same order.
 */
#include "scene/drawNode.h"

#include "core/numbers.h"
#include "render/renderer.h"

namespace engine {

void DrawNode::addPolygon(std::span<const Vec2> points, Colour colour)
{
    // Fewer than three points enclose nothing. An ellipse with too few segments, or a negative
    // number of them, ends here as well.
    if (points.size() < 3)
        return;
    polygons_.push_back({points.size(), colour});
    points_.insert(points_.end(), points.begin(), points.end());
}

void DrawNode::addEllipse(Vec2 centre, Vec2 radii, int segments, Colour colour)
{
    constexpr int mostSegments = 1024;
    std::vector<Vec2> points(std::clamp(segments, 0, mostSegments));
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 direction =
            Vec2::fromAngle(2 * pi * static_cast<float>(i) / static_cast<float>(points.size()));
        points[i] = centre + Vec2{direction.x * radii.x, direction.y * radii.y};
    }
    addPolygon(points, colour);
}

void DrawNode::addRect(const Rect& rect, Colour colour)
{
    const Vec2 corners[] = {
        rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}};
    addPolygon(corners, colour);
}

void DrawNode::addRectOutline(const Rect& rect, float width, Colour colour)
{
    // The four bars do not overlap, so a translucent frame has no darker corners.
    const Rect outer = rect.grownBy(width / 2);
    // For a rectangle of 100 by 50 and a width of 2, the bottom and top bars are 102 by 2, and the
    // upright ones between them 2 by 48.
    const Rect inner = rect.grownBy(-width / 2);
    for (const float bottom : {outer.bottom(), inner.top()})
        addRect({{outer.left(), bottom}, {outer.size.width, width}}, colour);
    for (const float left : {outer.left(), inner.right()})
        addRect({{left, inner.bottom()}, {width, inner.size.height}}, colour);
}

void DrawNode::clear()
{
    polygons_.clear();
    points_.clear();
}

void DrawNode::draw(Renderer& renderer, const Transform& toWorld)
{
    std::span<const Vec2> remaining = points_;
    for (const Polygon& polygon : polygons_) {
        // The tint is applied while drawing, so a change of the node's colour also reaches shapes
        // added before it.
        const Colour colour = (polygon.colour * displayedColour()).premultiplied();
        vertices_.clear();
        for (const Vec2 point : remaining.first(polygon.pointCount))
            vertices_.push_back({toWorld.apply(point), {}, colour});
        renderer.drawPolygon({}, vertices_);
        remaining = remaining.subspan(polygon.pointCount);
    }
}

} // namespace engine
