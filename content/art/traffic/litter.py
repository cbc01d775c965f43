"""Small hazards. Each lies on a dark, jagged splash, unlike the round and shining pickups."""

from art.brushes import blurred, flat, inked, line, mirrored, place
from art.canvas import Picture, centred
from art.cars.parts import detail, piece
from art.palette import BARK, INK, PAPER, PINK, PLUM, RED, SKY, SLATE, WHITE, YELLOW
from art.shapes import box, circle, star


def _splash(width, height):
    burst = star(0, 0, 50, 38, 11, 2)
    return place(0, 0, flat(burst, PLUM.shade), line(burst, RED.base, 4),
                 scale=(width / 107, height / 107))


def banana():
    flap = piece("M2 -12Q18 16 46 8Q38 32 10 24Q-2 16 -6 0Z", YELLOW)
    return (
        _splash(110, 100)
        + mirrored(flap)
        + inked(box(3, -36, 9, 12, 2), BARK.base, 3)
        + piece("M-2 -32H8Q18 -10 14 10Q12 30 -2 40Q-16 26 -14 6Q-12 -14 -2 -32Z", YELLOW)
        + flat(circle(3, 14, 2.5) + circle(-4, 22, 2) + circle(26, 19, 2.5), BARK.light)
        + line("M2 -22Q-4 -6 -3 6", YELLOW.shade, 3)
    )


def newspaper():
    page = (
        detail(box(4, 4, 82, 58, 3), WHITE.shade)
        + detail(box(0, 0, 82, 58, 3), PAPER)
        + line("M-30 -17H30", INK, 8)
        + inked(box(-18, 8, 26, 24), SKY.base, 2.5)
        + line("M4 -2H32M4 8H32M4 18H24", SLATE.base, 4)
    )
    return _splash(130, 100) + place(-2, -2, page, turn=-12)


def wisp_bullet():
    return (
        blurred(2, flat(circle(0, 0, 19), PINK.base))
        + inked(star(0, 0, 21, 13, 8, 1), RED.base, 3)
        + flat(circle(0, 0, 10), PINK.light)
        + flat(circle(0, 0, 6), PAPER)
    )


def outputs():
    yield Picture("imgs/banana.png", centred(110, 100, banana()))
    yield Picture("imgs/newspaper.png", centred(130, 100, newspaper()))
    yield Picture("imgs/wisp_bullet.png", centred(48, 48, wisp_bullet()))
