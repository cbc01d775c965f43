#pragma once

#include <cmath>

namespace engine {

/// A point or a direction. The origin is at the bottom left and y runs up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }

    /// The unit vector at an angle, counter-clockwise from the x axis.
    static Vec2 fromAngle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    static constexpr Rect around(Vec2 centre, Size size) { return {centre - size.centre(), size}; }

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    constexpr Rect grownBy(float margin) const
    {
        return {origin - Vec2{margin, margin}, {size.width + 2 * margin, size.height + 2 * margin}};
    }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const
    {
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map, given by where it takes the two axes and the origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 turn(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
    constexpr Vec2 apply(Vec2 point) const { return turn(point) + origin; }

    /// How many times larger the map makes an area.
    float areaScale() const { return std::abs(xAxis.x * yAxis.y - xAxis.y * yAxis.x); }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const
    {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    /// Not finite for a map that flattens the plane, so that no point is found inside such a node.
    Transform inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        result.origin = -result.turn(origin);
        return result;
    }
};

} // namespace engine
