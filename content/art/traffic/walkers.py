"""Those who must not be hit. The game turns the ducks to face the way they cross."""

from art.brushes import flat, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.palette import BROWN, GREEN, INK, LIME, ORANGE, PAPER, PINK, RED, SAND, SKY, WHITE, YELLOW
from art.shapes import blob, circle, ellipse, polar, polygon, symmetric


def _duck(paint, beat, hurrying, bonnet=""):
    """Seen from straight above, so that it reads whichever way it is turned."""
    spread = 38 + beat * 18 if hurrying else 6
    body = blob(symmetric([(0, -18), (30, 0), (31, 34), (12, 56), (0, 66)]))
    wing = place(25, 2, piece(blob([(0, -4), (12, 14), (4, 42), (-9, 16)]), paint), turn=-spread)
    head = (
        piece(ellipse(0, -30, 16, 15), ORANGE)
        + mirrored(flat(circle(5, -35, 2), INK))
        + bonnet
        + figure.skull(circle(0, 0, 28), paint)
        + figure.eyes(13, -9, 5.5)
        + figure.cheeks(17, 6)
    )
    return (
        figure.skull(body, paint) + mirrored(wing)
        + place(0, -14, head, turn=beat * (4 if hurrying else 16))
    )


def dabble(beat, crossing=False):
    """A mother duck on a tricycle."""
    bonnet = piece(ellipse(0, 12, 35, 30), SKY) + mirrored(
        detail(polygon([(0, 42), (16, 34), (16, 54)], 3), PINK.base)
    )
    return (
        shadow(ellipse(0, 4, 50, 62), 6)
        + parts.tyre(0, -58, 14, 34, crossing and beat > 0)
        + rod("M-46 46H46M-40 -34Q0 -54 40 -34", RED.base, 6)
        + parts.axles(48, 46, width=16, height=44, roll=crossing and beat > 0)
        + place(0, 2, _duck(WHITE, beat, crossing, bonnet))
    )


def pip(beat, crossing=False):
    """A duckling on skates."""

    def skate(side):
        y = 24 + (side * beat * 7 if crossing else 0)
        wheels = f"M{side * 22 - 9} {y - 6}h18M{side * 22 - 9} {y + 8}h18"
        return line(wheels, INK, 8) + detail(ellipse(side * 22, y, 7, 14), RED.base)

    return (
        shadow(ellipse(0, 0, 26, 34), 5)
        + both(skate)
        + place(0, -2, _duck(YELLOW, beat, crossing), scale=0.7)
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
        + figure.eyes(11, -38, 4.5, white=True)
    )
