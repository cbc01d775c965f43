"""Small effects that surround the characters."""

from art.brushes import inked, place
from art.palette import YELLOW
from art.shapes import polar, star


def billow(rx, ry, puffs, turn=0):
    """The scalloped outline of a cloud around the origin."""
    points = [polar(1, turn + 360 * i / puffs) for i in range(puffs + 1)]
    first, *rest = (f"{x * rx:.1f} {y * ry:.1f}" for x, y in points)
    bulge = 3.3 / puffs
    arc = f"A{rx * bulge:.1f} {ry * bulge:.1f} 0 0 1 "
    return f"M{first}" + "".join(arc + point for point in rest) + "Z"


def sparkle(x, y, size, colour=YELLOW.base):
    return place(x, y, inked(star(0, 0, size, size * 0.36, 4, size / 7), colour, 4))
