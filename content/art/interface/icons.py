"""Small pictures that stand for actions. Each fills about 100 x 100 around the origin."""

from art.brushes import clipped, flat, inked, line, mirrored, place, solid, tube
from art.interface.kit import chequers
from art.palette import BLUE, CREAM, INK, ORANGE, PAPER, RED, SKY, STEEL, WHITE, YELLOW
from art.shapes import box, circle, ellipse, polar, polygon, polyline, star, symmetric

HORSESHOE = "M-104 -84H-36V0A36 36 0 0 0 36 0V-84H104V0A104 104 0 0 1 -104 0Z"


def _white(shape):
    return solid(shape, WHITE, depth=4)


def horseshoe(paint=RED, outline=8):
    """A magnet of 208 x 188 with its poles up."""
    poles = mirrored(
        flat(box(70, -62, 80, 50), STEEL.light),
        flat(box(70, -44, 80, 14), STEEL.base),
        line("M30 -37H110", INK, outline * 0.8),
    )
    glint = line("M-82 -16V0A82 82 0 0 0 -62 54", PAPER, 9, 0.7)
    return place(0, -10, solid(HORSESHOE, paint, poles, glint, depth=14, outline=outline))


def magnet():
    return place(0, 0, horseshoe(outline=13), scale=0.44, turn=25)


def bolt(paint=YELLOW):
    points = [(14, -50), (-30, 10), (-4, 10), (-14, 50), (30, -12), (4, -12)]
    return solid(polygon(points, 3), paint, depth=4)


def play():
    return _white(polygon([(-34, -50), (52, 0), (-34, 50)], 16))


def pause():
    return mirrored(inked(box(22, 0, 28, 80, 9), PAPER))


def skip():
    point = inked(polygon([(-22, -36), (28, 0), (-22, 36)], 8), PAPER)
    return place(-30, 0, point) + place(10, 0, point) + inked(box(43, 0, 16, 64, 6), PAPER)


def arrow():
    """Points up."""
    return polygon(symmetric([(0, -52), (48, 4), (20, 4), (20, 46)]), 8)


def back():
    return place(0, 0, inked(arrow(), PAPER), turn=-90)


def upgrade():
    return solid(arrow(), YELLOW, depth=6)


def again():
    ring = "M34 12A36 36 0 1 1 18 -31"
    head = polygon([(50, -14), (6, -6), (32, -54)], 5)
    return line(head, INK, 12) + tube(ring, PAPER, 17) + flat(head, PAPER)


def tick():
    return tube(polyline([(-38, 2), (-12, 28), (38, -28)]), PAPER, 22)


def cross():
    return tube("M-29 -29L29 29M29 -29L-29 29", PAPER, 22)


def house():
    walls = polygon(symmetric([(0, -50), (54, 2), (36, 2), (36, 44)]), 6)
    return _white(walls) + inked(box(0, 28, 22, 32, 4), INK)


def speaker(sounding):
    cone = polygon([(-50, -17), (-28, -17), (2, -42), (2, 42), (-28, 17), (-50, 17)], 6)
    waves = "M21 -15Q31 0 21 15M39 -32Q59 0 39 32" if sounding else "M24 -15L52 15M52 -15L24 15"
    return _white(cone) + tube(waves, PAPER, 8, 5)


def share():
    ends = [(28, -32), (-30, 0), (28, 32)]
    return tube(polyline(ends), PAPER, 8) + "".join(inked(circle(*e, 17), PAPER) for e in ends)


def padlock(locked=True):
    shackle = "M-21 0V-22A21 21 0 0 1 21 -22V0" if locked else "M-21 0V-30A21 21 0 0 1 21 -32"
    keyhole = flat(circle(0, 14, 9), INK) + line("M0 16V31", INK, 8)
    return tube(shackle, STEEL.light, 10) + solid(box(0, 20, 76, 58, 13), YELLOW, keyhole, depth=6)


def flag():
    cloth = "M-34 -42Q-12 -54 8 -42T50 -42V14Q28 26 8 14T-34 14Z"
    field = clipped(cloth, chequers(8, -14, 4, 4, 21))
    return place(0, 0, field, line(cloth), tube("M-38 -46V48", YELLOW.base, 7, 5), turn=8)


def wheel():
    spokes = "".join(polyline([(0, 0), polar(38, angle)]) for angle in (80, 180, 280))
    return tube(circle(0, 0, 39) + spokes, PAPER, 11) + inked(circle(0, 0, 14), RED.base, 5)


def map_pin():
    drop = "M0 52C-14 30 -38 10 -38 -14A38 38 0 0 1 38 -14C38 10 14 30 0 52Z"
    return solid(drop, RED, depth=6) + inked(circle(0, -14, 14), PAPER, 5)


def book():
    return mirrored(
        inked("M0 -26H52V42H0Z", RED.base),
        inked("M0 -30Q20 -46 44 -38V28Q20 22 0 38Z", CREAM.light),
        line("M13 -17Q22 -22 32 -21M13 -1Q22 -6 32 -5M13 14Q22 9 32 10", SKY.shade, 5),
    )


def trophy():
    return (
        mirrored(tube("M28 -32H46Q48 -2 20 2", YELLOW.shade, 6, 5))
        + inked(box(0, 24, 16, 30), YELLOW.shade)
        + solid("M-32 -46H32V-18C32 26 -32 26 -32 -18Z", YELLOW, depth=6)
        + flat(star(0, -18, 16, 8), ORANGE.shade)
        + inked(box(0, 41, 56, 16, 5), RED.base)
    )


def podium():
    steps = [(-34, 42, STEEL), (34, 30, ORANGE), (0, 58, YELLOW)]
    blocks = [solid(box(x, 48 - h / 2, 36, h, 4), p, depth=3, outline=5) for x, h, p in steps]
    return "".join(blocks) + inked(star(0, -35, 21, 11, rounding=2), PAPER, 5)


def medal():
    ribbon = polygon([(-38, -50), (-12, -50), (14, 0), (-12, 0)], 3)
    return (
        inked(ribbon, BLUE.light, 5)
        + place(0, 0, inked(ribbon, RED.base, 5), flip=True)
        + solid(circle(0, 18, 33), YELLOW, depth=5, outline=5)
        + flat(star(0, 18, 20, 10, rounding=2), ORANGE.shade)
    )


def heart():
    shape = "M0 44C-70 0 -52 -46 -22 -42Q-7 -40 0 -24Q7 -40 22 -42C52 -46 70 0 0 44Z"
    return solid(shape, RED, flat(ellipse(-25, -20, 9, 7), PAPER, 0.8), depth=7)


def gold_star():
    return solid(star(0, 4, 52, 27, rounding=7), YELLOW, depth=6)


def coin():
    letter = line("M-11 22V-21H3A13 13 0 0 1 3 5H-11", ORANGE.shade, 11)
    return solid(circle(0, 0, 46), YELLOW, line(circle(0, 0, 35), YELLOW.shade, 4), letter, depth=5)


def information():
    return inked(circle(0, -33, 13), PAPER) + inked(box(0, 17, 24, 58, 10), PAPER)


def globe():
    grid = line(ellipse(0, 0, 19, 44) + "M-44 0H44", INK, 5)
    return solid(circle(0, 0, 44), SKY, grid, depth=5)


def notes():
    heads = ellipse(-28, 31, 14, 11) + ellipse(22, 21, 14, 11)
    stems = "M-16 30V-30L34 -42V20M-16 -22L34 -34"
    return line(heads, INK, 20) + tube(stems, PAPER, 9) + flat(heads, PAPER) + line(heads, PAPER, 8)
