"""Those who lie in wait, pull, haunt or simply will not move."""

from art.brushes import blurred, flat, inked, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.palette import BLUE, GREEN, INK, LIME, NAVY, ORANGE, PAPER, PEACH
from art.palette import PINK, PLUM, PURPLE, RED, SKY, SLATE, STEEL, TEAL, WHITE, YELLOW
from art.shapes import blob, box, circle, ellipse, polar, polygon, star, symmetric
from art.traffic.props import puff


def boulder():
    rock = polygon([(-62, -20), (-34, -60), (24, -64), (62, -24), (60, 34), (24, 62), (-40, 58),
                    (-64, 24)], 13)
    facets = flat(polygon([(70, -24), (30, 4), (16, 70), (70, 70)]), STEEL.shade)
    cracks = line("M62 -22L30 4L22 30M30 4L6 -2M-44 54l12 -22l-10 -12", INK, 4)
    moss = detail(puff(-22, -46, 42, 26, 8), GREEN.base) + flat(puff(-28, -44, 18, 8, 5), LIME.base)
    return shadow(rock, 6) + solid(rock, STEEL, facets, cracks, moss, depth=13)


def _manhole():
    bars = (place(0, 0, flat(box(0, -80, 24, 30), INK), turn=angle) for angle in range(0, 360, 36))
    return solid(circle(0, 0, 88), YELLOW, *bars, depth=4) + detail(circle(0, 0, 70), INK)


def _toad_eyes(x, y):
    return mirrored(
        detail(circle(x, y, 20), GREEN.base),
        inked(circle(x, y, 13), YELLOW.base, 3),
        flat(box(x, y + 1, 17, 7, 3), INK),
    ) + figure.frown(x, y - 13, 30)


def gullet_lurking():
    """A toad in a manhole."""
    warts = flat(circle(-40, 6, 5) + circle(42, 10, 4) + circle(0, -8, 4), GREEN.light)
    fingers = (detail(ellipse(x, y, 7, 11), GREEN.base) for x, y in ((52, 50), (41, 58), (29, 63)))
    throat = flat(ellipse(0, 50, 48, 24), LIME.light)
    return (
        _manhole()
        + figure.skull(ellipse(0, 14, 57, 40), GREEN, throat, warts)
        + _toad_eyes(29, -22)
        + line("M-44 16Q0 40 44 16", INK, 5)
        + mirrored(flat(circle(7, 6, 2.5), INK), *fingers)
    )


def gullet_gaping():
    tongue = flat(ellipse(0, 58, 42, 34), PINK.shade) + line("M0 34v28", RED.shade, 4)
    return (
        _manhole()
        + figure.skull(ellipse(0, 6, 80, 76), GREEN)
        + solid(ellipse(0, 12, 66, 58), PLUM, flat(ellipse(0, 4, 42, 36), INK), tongue, depth=4)
        + _toad_eyes(42, -62)
    )


def burp():
    bubbles = ((0, 0, 66), (-66, -58, 16), (70, -50, 11), (64, 62, 14))
    return "".join(
        flat(circle(x, y, r), LIME.light, 0.65) + line(circle(x, y, r), GREEN.shade, 5)
        + parts.gloss(x - r / 2, y - r / 2, r * 0.6, 45)
        for x, y, r in bubbles
    )


def gorra():
    """An armadillo, rolled up into a spinning top."""
    sectors = (
        place(0, 0, detail("M0 0L0 -90L64 -64Z", paint.base), turn=index * 45)
        for index, paint in enumerate((RED, WHITE, BLUE, WHITE) * 2)
    )
    bands = line("M-44 -18Q0 -34 44 -18M-16 -44v18M16 -44v18", SLATE.shade, 4)
    head = (
        mirrored(place(28, -28, piece(ellipse(0, -10, 10, 20), PEACH), turn=30))
        + figure.skull(blob(symmetric([(0, -38), (32, -26), (39, 4), (16, 32), (0, 44)])), PEACH,
                       detail("M-50 -50H50V-14H26L0 4L-26 -14H-50Z", SLATE.light), bands)
        + figure.eyes(18, 5, 6)
        + figure.nose(34, 8)
    )
    return (
        blurred(4, flat(circle(0, 0, 84), INK, 0.35))
        + piece(star(0, 0, 92, 76, 12, 3), STEEL)
        + solid(circle(0, 0, 76), WHITE, *sectors)
        + piece(circle(0, 0, 52), SLATE)
        + head
    )


def lumen(beat):
    """An anglerfish in a tank on wheels, seen from straight above: it comes head-on."""
    teeth = "".join(
        place(*polar(55, angle, 0, -22), inked("M-7 -4L0 17L7 -4Z", PAPER, 2.5), turn=angle)
        for angle in range(-60, 61, 20)
    )
    tail = place(0, 46, piece(polygon([(0, -10), (30, 46), (0, 34), (-30, 46)], 6), PURPLE),
                 turn=beat * 16)
    fin = place(44, 14, piece(polygon([(0, -12), (24, 14), (4, 30)], 6), PURPLE), turn=beat * 10)
    tank = box(0, 0, 150, 206, 48)
    return (
        shadow(box(0, 0, 166, 222, 48), 6)
        + parts.axles(76, -58, 64, height=52, roll=beat > 0)
        + solid(box(0, 0, 164, 226, 54), SLATE)
        + piece(tank, TEAL, line(circle(-46, 66, 7) + circle(50, 74 + beat * 5, 5), PAPER, 3))
        + parts.headlamps(50, -100)
        + tail
        + mirrored(fin)
        + piece(circle(0, -22, 60), NAVY)
        + flat(circle(0, -22, 54), RED.shade)
        + teeth
        + figure.skull(blob(symmetric([(0, -46), (42, -42), (58, -10), (36, 36), (0, 56)])), NAVY)
        + both(lambda side: detail(circle(side * 28, -18, 17), YELLOW.light)
               + flat(circle(side * 26, -22, 7), INK))
        + line("M-14 18l14 10l14 -10M-10 34l10 8l10 -8", NAVY.light, 4)
        + rod("M50 4Q84 40 104 6", SKY.base, 4)
        + parts.lamp(106, 0, 15)
    )


def lumen_glow():
    """The game turns this over and centres it 165 to the right of Lumen, beyond the lamp."""
    halo = blurred(12, flat(circle(0, 0, 56), YELLOW.light), flat(circle(0, 0, 28), PAPER))
    return place(56, 0, halo)


def shimmer(beat):
    """A ghost owl. The game shows it half transparent, so it is drawn bright."""
    hem = "".join(f"q-10 {30 + side * beat * 10} -22 0" for side in (1, -1, 1, -1))
    sheet = f"M-44 62C-52 10 -54 -30 -48 -80L-24 -64Q0 -72 24 -64L48 -80C54 -30 52 10 44 62{hem}Z"
    wing = piece("M0 -14Q30 -26 36 22Q26 14 22 34Q12 24 2 38Z", SKY)
    feathers = line("M-22 26q7 9 14 0M8 26q7 9 14 0M-7 42q7 9 14 0", SKY.shade, 4)
    return (
        blurred(6, line(sheet, SKY.light, 16))
        + mirrored(place(40, 4, wing, turn=beat * 11))
        + solid(sheet, WHITE, feathers)
        + mirrored(detail(circle(22, -26, 22), PURPLE.shade),
                   flat(circle(22, -25, 13), YELLOW.base), flat(ellipse(21, -25, 4, 9), INK))
        + figure.frown(22, -45, 38)
        + detail(polygon([(-8, -12), (8, -12), (0, 10)], 2), ORANGE.base)
    )
