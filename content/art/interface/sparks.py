"""The pictures of particles and of the sparks that fly off the walls."""

from art.brushes import blurred, flat, line
from art.canvas import Picture, centred
from art.palette import ORANGE, PAPER, SKY, YELLOW
from art.shapes import circle, ellipse, polyline, star


def _wall_spark():
    arc = polyline([(2, -92), (-14, -48), (14, -26), (-16, 14), (14, 40), (-2, 92)])
    glow = blurred(9, flat(ellipse(0, 0, 26, 88), SKY.base, 0.9))
    flash = flat(star(0, 0, 46, 11, tips=4), PAPER)
    return centred(100, 220, glow, line(arc, SKY.shade, 15), line(arc, PAPER, 7), flash)


def _crash_star():
    shape = star(0, 2, 29, 14, rounding=3)
    core = flat(star(0, 2, 15, 8, rounding=2), PAPER)
    return centred(64, 64, flat(shape, YELLOW.base), line(shape, ORANGE.base, 4), core)


def _twinkle():
    """White, since it takes the driver's colour."""
    glow = blurred(6, flat(circle(0, 0, 16), PAPER))
    return centred(64, 64, glow, flat(star(0, 0, 30, 8, tips=4), PAPER))


def outputs():
    yield Picture("imgs/shield.png", _wall_spark())
    yield Picture("imgs/Power.png", _crash_star())
    yield Picture("imgs/bullet.png", _twinkle())
