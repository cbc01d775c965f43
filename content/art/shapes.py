"""Outlines, as SVG path data. `art.brushes` paints them."""

import math


def _pair(x, y):
    return f"{x:.2f} {y:.2f}"


def ellipse(x, y, rx, ry):
    arc = f"A{_pair(rx, ry)} 0 1 0 "
    return f"M{_pair(x - rx, y)}{arc}{_pair(x + rx, y)}{arc}{_pair(x - rx, y)}Z"


def circle(x, y, radius):
    return ellipse(x, y, radius, radius)


def box(x, y, width, height, radius=0):
    """A rectangle around (x, y) with round corners."""
    r = min(radius, width / 2, height / 2)
    across, down = width - 2 * r, height - 2 * r
    arc = f"a{_pair(r, r)} 0 0 1 "
    return (
        f"M{_pair(x - across / 2, y - height / 2)}h{across:.2f}{arc}{_pair(r, r)}v{down:.2f}"
        f"{arc}{_pair(-r, r)}h{-across:.2f}{arc}{_pair(-r, -r)}v{-down:.2f}{arc}{_pair(r, -r)}Z"
    )


def polygon(points, rounding=0):
    """Straight edges whose corners are cut back by `rounding` and curved."""

    def towards(corner, other):
        share = min(0.5, rounding / (math.dist(corner, other) or 1))
        return _pair(*(c + (o - c) * share for c, o in zip(corner, other)))

    corners = [
        f"{towards(corner, points[i - 1])}Q{_pair(*corner)} "
        f"{towards(corner, points[(i + 1) % len(points)])}"
        for i, corner in enumerate(points)
    ]
    return "M" + "L".join(corners) + "Z"


def _spline(points):
    """A smooth path through all points but the first and the last, which only steer it."""
    path = f"M{_pair(*points[1])}"
    for a, b, c, d in zip(points, points[1:], points[2:], points[3:]):
        leave = (b[0] + (c[0] - a[0]) / 6, b[1] + (c[1] - a[1]) / 6)
        arrive = (c[0] - (d[0] - b[0]) / 6, c[1] - (d[1] - b[1]) / 6)
        path += f"C{_pair(*leave)} {_pair(*arrive)} {_pair(*c)}"
    return path


def blob(points):
    """A smooth closed outline through the points."""
    return _spline([points[-1], *points, points[0], points[1]]) + "Z"


def curve(points):
    """A smooth open line through the points."""
    return _spline([points[0], *points, points[-1]])


def polyline(points):
    return "M" + "L".join(_pair(*point) for point in points)


def symmetric(half):
    """Completes the points of a right half with their mirror image about x = 0."""
    return [*half, *((-x, y) for x, y in reversed(half) if x != 0)]


def polar(radius, degrees, x=0, y=0):
    """The point at `radius` from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return x + radius * math.sin(angle), y - radius * math.cos(angle)


def star(x, y, outer, inner, tips=5, rounding=0):
    radii = [outer, inner] * tips
    return polygon([polar(r, i * 180 / tips, x, y) for i, r in enumerate(radii)], rounding)
