"""Those who must not be hit. The game turns the ducks to face the way they cross."""

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.palette import BROWN, GREEN, INK, LIME, ORANGE, PAPER, PINK, RED, SAND, SKY, WHITE, YELLOW
from art.shapes import blob, circle, ellipse, polar, polygon, symmetric
from art.traffic.props import puff


def _duck(paint, beat, hurrying, bonnet=""):
    spread = 46 + beat * 16 if hurrying else 12
    body = blob(symmetric([(0, -18), (30, 0), (31, 34), (14, 54), (0, 64)]))
    wing = place(25, 8, piece(blob([(0, -4), (12, 12), (4, 36), (-9, 14)]), paint), turn=-spread)
    head = (
        (bonnet or rod("M0 -28q0 -9 7 -11", paint.base, 3))
        + figure.skull(ellipse(0, 0, 32, 29), paint)
        + figure.eyes(14, -5, 6)
        + (detail(ellipse(0, 19, 11, 9), ORANGE.shade) if hurrying else "")
        + detail(blob(symmetric([(0, 3), (9, 6), (19, 13), (0, 20)])), ORANGE.base)
    )
    return (
        figure.skull(body, paint)
        + mirrored(wing)
        + place(0, -14, head, turn=beat * (4 if hurrying else 10))
    )


def dabble(beat, crossing=False):
    """A mother duck on a tricycle."""
    bonnet = piece(puff(0, -6, 37, 31, 11), SKY)
    bow = mirrored(inked(polygon([(0, 27), (16, 19), (16, 36)], 3), PINK.base, 3))
    roll = crossing and beat > 0
    return (
        shadow(ellipse(0, 4, 50, 62), 6)
        + parts.tyre(0, -60, 16, 32, roll)
        + rod("M-46 48H46M-46 -40Q0 -68 46 -40", RED.base, 6)
        + parts.axles(48, 48, width=16, height=44, roll=roll)
        + place(0, 6, _duck(WHITE, beat, crossing, bonnet), bow)
    )


def pip(beat, crossing=False):
    """A duckling on skates."""

    def skate(side):
        y = 25 + (side * beat * 7 if crossing else 0)
        wheels = f"M{side * 22 - 9} {y - 6}h18M{side * 22 - 9} {y + 8}h18"
        return line(wheels, INK, 8) + detail(ellipse(side * 22, y, 7, 14), RED.base)

    return (
        shadow(ellipse(0, 0, 26, 34), 5)
        + both(skate)
        + place(0, -3, _duck(YELLOW, beat, crossing), scale=0.72)
    )


def _shell():
    plates = polygon([polar(24, 60 * k + 30, 0, 14) for k in range(6)], 3) + "".join(
        "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(24, angle, 0, 14), *polar(70, angle, 0, 14))
        for angle in range(30, 390, 60)
    )
    moss = flat(blob([(8, 34), (34, 22), (52, 40), (24, 70), (0, 58)]), GREEN.base)
    petals = "".join(detail(circle(*polar(8, 72 * k, 26, 44), 6), PAPER) for k in range(5))
    return (
        solid(ellipse(0, 14, 60, 64), SAND, depth=5)
        + solid(ellipse(0, 14, 49, 53), BROWN, moss, line(plates, INK, 4), outline=4)
        + petals
        + flat(circle(26, 44, 6), YELLOW.shade)
    )


def mossback(stride):
    """An old tortoise; `stride` runs from -1 to 1."""
    leg = piece(ellipse(0, -18, 14, 22), LIME) + line("M-5 -38v7M5 -38v7", INK, 3)
    head = (
        figure.skull(ellipse(0, 0, 31, 26), LIME)
        + mirrored(flat(circle(13, -3, 11), PAPER, 0.8), line(circle(13, -3, 11), INK, 3),
                   line("M8 -19q8 -5 16 2", PAPER, 6))
        + figure.eyes(13, -3, 4.5)
        + line("M-8 13q8 6 16 0", INK, 3)
    )
    return (
        shadow(ellipse(0, 10, 62, 68), 6)
        + both(lambda side: place(side * 38, -12, leg, turn=side * 50 + stride * 18)
               + place(side * 36, 46, leg, turn=side * 132 - stride * 18))
        + place(0, 72, detail(polygon([(-8, 0), (8, 0), (0, 20)], 3), LIME.base), turn=stride * 20)
        + _shell()
        + place(stride * 3, -62, head, turn=stride * 5)
    )


def mossback_tucked_in():
    return (
        shadow(ellipse(0, 14, 60, 64), 6)
        + _shell()
        + flat(ellipse(0, -38, 28, 16), INK)
        + figure.eyes(11, -38, 5.5, white=True)
    )
