"""The fairy, and the toys that Zendo conjures up in his teal and purple."""

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.figure import Pose
from art.cars.parts import both, detail, piece
from art.palette import CREAM, GREEN, INK, PAPER, PINK, PURPLE, SKY, TEAL, YELLOW
from art.shapes import box, circle, ellipse, polygon, star, symmetric
from art.traffic.props import puff


def _fairy_wings(x, y, beat, paint):
    upper = place(0, 0, detail(ellipse(21, 0, 21, 12), paint.light), turn=-24)
    lower = place(0, 0, detail(ellipse(16, 0, 16, 9), paint.base), turn=26)
    return mirrored(place(x, y, lower, upper, turn=beat * 14))


def flitter(beat):
    """A winged mouse on a leaf."""
    leaf = "M0 -64C60 -36 68 44 0 56C-68 44 -60 -36 0 -64Z"
    veins = line("M0 -56V56M0 -30l-18 -12M0 -30l18 -12M0 44l-34 -12M0 44l34 -12", GREEN.light, 4)
    head = (
        figure.ears(23, -21, 16, CREAM)
        + figure.skull(ellipse(0, 0, 28, 24), CREAM)
        + figure.eyes(11, -2, 5)
        + figure.cheeks(18, 9)
        + figure.nose(7, 4, PINK.shade)
        + figure.smile(12, 5)
    )
    return (
        shadow(leaf, 6)
        + line("M0 54q0 10 9 11", INK, 6)
        + solid(leaf, GREEN, veins, depth=7, outline=5)
        + _fairy_wings(20, 20, beat, SKY)
        + piece(ellipse(0, 27, 17, 17), PINK)
        + place(0, -4, figure.nodding(Pose(beat), head))
    )


def paperkin(beat):
    """An origami car."""
    outline = polygon(symmetric([(0, -86), (50, -54), (56, 76), (0, 60)]), 3)
    facets = (
        ([(0, -86), (50, -54), (0, -26)], TEAL.base),
        ([(0, -86), (-50, -54), (0, -26)], TEAL.light),
        ([(50, -54), (56, 76), (28, 20), (0, -26)], TEAL.shade),
        ([(-50, -54), (-56, 76), (-28, 20), (0, -26)], TEAL.base),
        ([(56, 76), (0, 60), (0, 20), (28, 20)], PURPLE.shade),
        ([(-56, 76), (0, 60), (0, 20), (-28, 20)], PURPLE.base),
    )

    def wheel(side, y):
        fold = [(side * 44, y - 24), (side * 65, y + side * beat * 7), (side * 44, y + 24)]
        return detail(polygon(fold), PURPLE.base)

    face = detail(polygon([(0, -40), (42, 0), (0, 40), (-42, 0)], 2), PAPER)
    face += figure.eyes(14, 0, 5.5) + figure.frown(14, -10, 14) + line("M-8 15l8 6l8 -6", INK, 3)
    return (
        shadow(outline, 6)
        + both(lambda side: wheel(side, -30) + wheel(side, 44))
        + "".join(inked(polygon(points), colour, 3) for points, colour in facets)
        + line(outline)
        + place(0, 0, face, turn=beat * 4)
    )


def dicer(beat):
    """A rolling die, whose pips are its face."""
    corners = ((-25, -25), (25, -25), (-25, 25), (25, 25))
    pips = "".join(detail(circle(x, y, 10), TEAL.light) for x, y in corners[2:])
    pips += figure.eyes(23, -20, 8, white=True) + figure.frown(22, -34) + figure.grin(2, 12)
    cube = box(0, 0, 102, 102, 22)
    return shadow(circle(0, 0, 54), 6) + place(0, 0, solid(cube, PURPLE, pips), turn=beat * 13)


def puffling(beat):
    """A cloud fairy."""
    cloud = puff(0, 6, 42 + beat * 2, 38 - beat * 2, 8)
    hat = piece(polygon([(-20, 0), (4, -34), (20, 0)], 4), PURPLE)
    hat += flat(star(1, -12, 7, 3), YELLOW.base)
    return (
        shadow(circle(0, 8, 44), 6)
        + _fairy_wings(23, -18, beat, PURPLE)
        + solid(cloud, TEAL._replace(base=TEAL.light, shade=TEAL.base, light=PAPER), outline=5)
        + place(0, -30, hat, turn=beat * 8)
        + figure.eyes(16, 4, 6)
        + figure.cheeks(28, 16)
        + figure.grin(16, 8)
        + parts.sparkle(beat * 52, 52, 10, YELLOW.light)
    )
