"""Each driver's favourite treat. Only pickups shine in a golden ring."""

from art.brushes import blurred, flat, inked, line, place, solid
from art.canvas import Picture, centred
from art.cars.parts import detail, gloss, piece, rod, sparkle
from art.palette import BARK, CLAY, CREAM, GREEN, INK, LIME, ORANGE, PAPER, PURPLE, RED, YELLOW
from art.shapes import blob, box, circle, ellipse, symmetric
from art.traffic.props import fish


def _leaf(x, y, turn):
    return place(x, y, inked("M0 0Q-9 -10 0 -20Q9 -10 0 0Z", GREEN.base, 3), turn=turn)


def honey():
    drip = "M-20 -18H20V-6q-4 8 -9 0q-4 20 -12 2q-8 8 -19 -4Z"
    return (
        piece(blob(symmetric([(0, -18), (17, -15), (26, 6), (16, 25), (0, 27)])), CLAY)
        + inked(drip, YELLOW.base, 3)
        + detail(box(0, -20, 44, 11, 5), YELLOW.shade)
        + gloss(-16, 9, 12, -15)
    )


def chilli():
    return (
        rod("M13 -18q2 -9 10 -9", GREEN.base, 3)
        + piece("M0 -16Q14 -26 24 -8Q22 28 -28 22Q-2 10 0 -16Z", RED)
        + inked("M-2 -15Q14 -29 25 -8Q12 -16 -2 -15Z", GREEN.base, 3)
        + gloss(7, 2, 16, 25)
    )


def apple():
    return (
        rod("M0 -12q0 -9 -4 -14", BARK.base, 2)
        + piece(blob(symmetric([(0, -13), (15, -18), (26, 0), (14, 25), (0, 24)])), RED)
        + _leaf(1, -17, 58)
        + gloss(-14, -2, 14, 15)
    )


def carrot():
    root = piece("M-14 -12Q0 -24 14 -12Q12 14 0 34Q-12 14 -14 -12Z", ORANGE)
    leaves = "".join(_leaf(0, -15, turn) for turn in (-42, 42, 0))
    return place(0, 0, leaves, root, line("M-12 -3h10M10 7h-9M-7 16h6", INK, 3), turn=38)


def grapes():
    berries = ((0, 20), (-9, 6), (9, 6), (-17, -9), (17, -9), (0, -9))
    return _leaf(0, -17, 55) + rod("M0 -16l-4 -11", BARK.base, 2) + "".join(
        inked(circle(x, y, 10), PURPLE.base, 3) + flat(circle(x - 3, y - 3, 3), PAPER, 0.8)
        for x, y in berries
    )


def melon():
    seeds = "".join(flat(ellipse(x, y, 2, 3.2), INK) for x, y in ((-11, -3), (0, 4), (11, -3)))
    return place(
        0, 1,
        detail("M-31 -11a31 33 0 0 0 62 0Z", GREEN.base),
        flat("M-25 -9a25 25 0 0 0 50 0Z", LIME.light),
        flat("M-22 -9a22 21 0 0 0 44 0Z", RED.base),
        seeds,
        turn=-20,
    )


def ringed(treat):
    return centred(
        110, 110,
        blurred(2, flat(circle(0, 0, 51), YELLOW.light)),
        solid(circle(0, 0, 46), YELLOW, depth=3, outline=0),
        line(circle(0, 0, 46), ORANGE.shade, 3),
        flat(circle(0, 0, 37), CREAM.light),
        line(circle(0, 0, 37), YELLOW.shade, 3),
        treat,
        sparkle(-34, -34, 17),
        sparkle(38, 32, 11),
    )


def outputs():
    treats = {
        "bolvane": honey(),
        "varno": chilli(),
        "quillet": apple(),
        "pelko": fish(0, 2, 0.85, 20),
        "taveri": carrot(),
        "vostrel": grapes(),
        "kestra": melon(),
    }
    for driver, treat in treats.items():
        yield Picture(f"imgs/item_{driver}.png", ringed(treat))
