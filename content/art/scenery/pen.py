"""The softer hand of the scenery: thin outlines in a body's own colour, so that cars stand out.

A prop stands upright with its foot at (0, 0), and serves the road and the landscape alike.
"""

from art.brushes import flat, line, solid
from art.palette import INK, Paint
from art.shapes import box, circle, ellipse, polar, polyline

EDGE = 4


def mix(colour, other, share):
    """A blend of two colours that, like the palette, survives 16-bit textures."""
    pairs = ((int(colour[i], 16), int(other[i], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):x}" * 2 for a, b in pairs)


def tinted(paint, colour, share):
    return Paint(*(mix(tone, colour, share) for tone in paint))


def edge(paint):
    return mix(paint.shade, INK, 0.4)


def part(shape, paint, *markings, depth=10):
    """A shaded body."""
    return solid(shape, paint, *markings, depth=depth, outline=0) + line(shape, edge(paint), EDGE)


def detail(shape, paint):
    """A body too small to shade."""
    return flat(shape, paint.base) + line(shape, edge(paint), EDGE - 1)


def rod(shape, paint, width):
    return line(shape, edge(paint), width + 2 * EDGE - 1) + line(shape, paint.base, width)


def stroke(*coordinates):
    """Straight lines through x1, y1, x2, y2 and so on."""
    return polyline(zip(coordinates[::2], coordinates[1::2]))


def upright(x, foot, width, height, radius=5):
    """A rectangle that stands on (x, foot)."""
    return box(x, foot - height / 2, width, height, radius)


def block(left, top, right, bottom, colour, opacity=1):
    return flat(stroke(left, top, right, top, right, bottom, left, bottom) + "Z", colour, opacity)


def puff(x, y, rx, ry, lobes=9):
    """A scalloped oval: foliage, smoke."""
    corners = [polar(1, 12 + 360 * i / lobes + 7 * (i % 2)) for i in range(lobes)]
    points = [f"{x + dx * rx:.1f} {y + dy * ry:.1f}" for dx, dy in [*corners, corners[0]]]
    radius = (rx + ry) * 1.85 / lobes
    return "M" + f"A{radius:.1f} {radius:.1f} 0 0 1 ".join(points) + "Z"


def dots(points, radius):
    return "".join(circle(x, y, radius) for x, y in points)


def footing(radius):
    """The shadow at a prop's foot."""
    return flat(ellipse(radius * 0.12, 0, radius, radius * 0.26), INK, 0.2)


def halo(x, y, radius, colour):
    """Light around a lamp, in flat rings."""
    return "".join(flat(circle(x, y, radius * share), colour, 0.14) for share in (1, 0.72, 0.48))
