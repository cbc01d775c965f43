"""Quillet the hedgehog: a dapper collector with a monocle, a cane and a prize apple."""

from art.brushes import flat, inked, line, mirrored, place, solid, tube
from art.cast.face import SMIRK, Eyes, Mood, flush, mouth, nose
from art.cast.figure import Figure, ball, fist, limb, open_hand, shoe, standing
from art.cast.props import sparkle
from art.palette import BARK, BROWN, COAL, CREAM, GREEN, LIME, PAPER, PINE, PINK, RED, SAND
from art.palette import WHITE, YELLOW
from art.shapes import circle, ellipse, polar, polygon

_EYES = Eyes(GREEN.base, SAND.base, brow=BARK.shade, size=0.92, droop=0.3, frown=-4)


def _spines(radius, first, last, count, paint):
    """A fan of spines, swept to the right, between two angles."""
    step = (last - first) / count
    points = [(0, 0)]
    for i in range(count):
        angle = first + i * step
        sweep = 0.8 if angle > 0 else 0.2
        points += [polar(radius * 0.78, angle), polar(radius, angle + step * sweep)]
    return solid(polygon([*points, polar(radius * 0.78, last)], 6), paint, depth=7)


def _hat():
    band = inked("M-80 -40Q0 -28 80 -40V0H-80Z", YELLOW.base, 5)
    crown = "M-54 -4Q-52 -80 -72 -128Q0 -152 72 -128Q52 -80 54 -4Q0 10 -54 -4Z"
    brim = "M-104 -14Q-80 -14 -54 -8Q0 2 54 -8Q80 -14 104 -14Q96 22 0 22Q-96 22 -104 -14Z"
    feather = limb(RED, (40, -22, 4), (66, -60, 13), (92, -92, 3))
    shine = line("M-44 -112Q-34 -84 -34 -54", PINE.light, 8)
    return solid(crown, PINE, band, shine) + feather + solid(brim, PINE, depth=6)


def _head():
    face = (
        "M-12 -62C20 -100 100 -84 106 0C124 70 60 110 -10 110C-76 110 -128 74 -112 0"
        "C-112 -80 -44 -100 -12 -62Z"
    )
    ear = ball(106, -34, 23, CREAM, flat(circle(106, -32, 11), PINK.base))
    return (
        place(14, -8, _spines(174, -128, 140, 14, BARK))
        + place(8, 0, _spines(146, -120, 132, 13, BROWN))
        + place(-3, 0, mirrored(ear))
        + solid(face, CREAM)
        + place(10, -98, _hat(), turn=8)
    )


def _face(mood):
    # Surprise shakes the monocle out.
    x, y = (58, 56) if mood == Mood.SURPRISED else (33, 0)
    lens = circle(x, y, 34)
    monocle = (
        line(f"M{x + 30} {y + 18}Q96 70 66 93", YELLOW.shade, 4)
        + flat(lens, PAPER, 0.15)
        + tube(lens, YELLOW.base, 5, 2.5)
    )
    return (
        _EYES.draw(mood)
        + flush(mood, 52)
        + place(-10, 66, mouth(mood, SMIRK), scale=0.9)
        + line("M-18 20Q-20 32 -32 36", SAND.base, 5)
        + nose(-32, 44, COAL, 0.85)
        + monocle
    )


def _apple():
    fruit = "M0 -22C26 -40 44 -10 32 14Q20 38 0 30Q-20 38 -32 14C-44 -10 -26 -40 0 -22Z"
    return (
        line("M0 -20Q0 -36 -6 -42")
        + inked("M2 -32Q10 -52 30 -46Q24 -28 2 -32Z", LIME.base, 4)
        + solid(fruit, RED, flat(ellipse(-16, -8, 5, 8), PAPER), depth=6)
    )


def _body():
    torso = "M-50 60H50C76 110 82 170 62 200Q0 226 -62 200C-82 170 -76 110 -50 60Z"
    waistcoat = inked("M-38 60H26L34 186L8 204L-6 190L-20 204L-46 186Z", YELLOW.base, 4)
    shirt = inked("M-34 60H22L-6 134Z", WHITE.base, 4)
    buttons = "".join(flat(circle(-6, y, 5), BARK.shade) for y in (148, 170))
    bow = mirrored(inked("M0 0L30 -16Q38 0 30 16Z", RED.base, 5))
    bow += inked(circle(0, 0, 8), RED.base, 4)
    return (
        place(36, 130, _spines(112, 20, 160, 6, BARK))
        + standing(BARK, shoe(COAL, WHITE.base), stance=32, girth=19)
        + limb(GREEN, (-50, 100, 20), (-98, 144, 18), (-138, 134, 15))
        + place(-154, 128, open_hand(WHITE), turn=-72, scale=0.9)
        + place(-162, 84, _apple())
        + sparkle(-190, 34, 18, PAPER)
        + tube("M160 140L176 266", BROWN.base, 8, 5)
        + limb(GREEN, (50, 100, 20), (104, 138, 18), (144, 142, 15))
        + solid(torso, GREEN, waistcoat, shirt, buttons)
        + ball(156, 112, 15, YELLOW)
        + place(158, 144, fist(WHITE), turn=84, scale=0.8)
        + place(-6, 90, bow)
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(0, -26), head_scale=0.95, tilt=-3)
