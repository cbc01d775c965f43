"""The lorries and the digger, which push everything else aside."""

from art.brushes import blurred, flat, inked, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.figure import Pose
from art.cars.parts import both, detail, piece, rod
from art.palette import BARK, BLUE, BROWN, COAL, CREAM, INK, ORANGE, PAPER, PEACH, PINE, PINK, RED
from art.palette import SAND, SKY, SLATE, STEEL, WHITE, YELLOW
from art.shapes import box, circle, ellipse
from art.traffic.props import puff


def haulm(beat):
    """An ox in a hay lorry."""
    head = (
        mirrored(piece("M24 -30Q58 -28 60 -60Q78 -18 34 -10Z", CREAM),
                 detail(ellipse(48, 0, 15, 9), BARK.base))
        + figure.skull(ellipse(0, 0, 42, 40), BROWN, detail(puff(0, -34, 26, 14, 7), BARK.base))
        + figure.eyes(18, -4, 6)
        + piece(ellipse(0, 25, 33, 20), PEACH)
        + mirrored(flat(ellipse(13, 21, 4, 5), INK))
        + line("M-10 34q10 5 20 0", INK, 3.5)
        + rod(f"M14 36l28 {6 + beat * 5}", YELLOW.base, 2)
    )

    def bale(x, y):
        straw = "".join(f"M{x + dx} {y + dy}h16" for dx, dy in ((-8, -14), (-12, 0), (-4, 13)))
        twine = line(f"M{x - 19} {y - 40}v80M{x + 19} {y - 40}v80", BROWN.base, 4)
        return piece(box(x, y, 68, 62, 13), YELLOW, line(straw, YELLOW.shade, 4), twine)

    return (
        shadow(box(0, 0, 166, 374, 24), 6)
        + parts.axles(73, -126, 66, 134, height=56, roll=beat > 0)
        + parts.bumper(-184, 138)
        + solid(box(0, -104, 148, 158, 32), PINE)
        + parts.headlamps(50, -164, 13)
        + parts.cockpit(-80, 120, 98, CREAM)
        + parts.windscreen(-136, 116)
        + solid(box(0, 82, 162, 208, 12), BARK)
        + "".join(bale(side * 35, y + side * beat) for y in (18, 82, 146) for side in (-1, 1))
        + parts.tail_lamps(56, 186)
        + place(0, -84, figure.nodding(Pose(beat), head))
    )


def brindle(beat):
    """A spotted dog in a fire engine."""
    spots = flat(ellipse(20, -2, 15, 16) + circle(-30, 18, 6) + circle(32, 24, 4), SLATE.light)
    head = (
        figure.skull(ellipse(0, 0, 42, 39), WHITE, spots)
        + mirrored(place(38, -20, piece(ellipse(0, 22, 12, 25), COAL), turn=-18 - beat * 8))
        + piece("M-44 -20Q-34 -28 -30 -34Q0 -68 30 -34Q34 -28 44 -20Q0 -12 -44 -20Z", YELLOW)
        + inked(circle(0, -33, 7), RED.base, 3)
        + figure.eyes(17, 0, 6)
        + inked(box(0, 32, 15, 20, 7), PINK.base, 3)
        + figure.nose(14, 8)
        + figure.smile(23, 11)
    )

    def beacon(side):
        if side != beat:
            return piece(circle(side * 54, -16, 15), BLUE)
        halo = blurred(4, flat(circle(side * 54, -16, 28), SKY.light))
        return halo + parts.lamp(side * 54, -16, 15, SKY)

    rungs = "".join(f"M-22 {y}h44" for y in range(14, 170, 24))
    reel = piece(box(54, 92, 26, 84, 9), SAND,
                 line("".join(f"M40 {y}h30" for y in range(62, 130, 12)), BROWN.base, 3))
    return (
        shadow(box(0, 0, 160, 354, 24), 6)
        + parts.axles(72, -112, 60, 124, height=54, roll=beat > 0)
        + parts.bumper(-174, 140)
        + solid(box(0, 2, 152, 348, 28), RED, flat(box(0, 162, 160, 26), PAPER),
                parts.hazard_stripes(162, 26, RED.base), line("M-80 -34H80", INK, 4))
        + parts.headlamps(52, -154, 13)
        + parts.cockpit(-80, 120, 92)
        + parts.windscreen(-132, 116)
        + mirrored(reel)
        + detail(box(0, 74, 60, 150, 8), RED.shade)
        + rod(rungs + "M-23 -2V172M23 -2V172", STEEL.light, 5)
        + both(beacon)
        + place(0, -78, figure.nodding(Pose(beat), head))
    )


def _claw(gape):
    """A steel pincer that opens upwards."""
    finger = solid("M-6 34C-70 40 -78 -40 -20 -70L-26 -44L-12 -38L-22 -22L-6 -14Z", STEEL, depth=7)
    return (
        mirrored(place(0, 24, place(0, -24, finger), turn=-gape))
        + piece(circle(0, 30, 24), YELLOW)
        + parts.rivets([(0, 30)], INK)
    )


def pincer(beat):
    """A crab in a digger. The machine is lopsided, as its hit outline is."""
    legs = mirrored(rod("M50 10q26 -2 30 22M46 26q18 4 18 24", RED.base, 7))
    crab = (
        legs
        + mirrored(rod("M22 -26l4 -26", RED.base, 8))
        + figure.skull(ellipse(0, 0, 60, 42), RED, flat(ellipse(0, 44, 44, 18), PEACH.base))
        + figure.eyes(26, -54, 10, white=True)
        + figure.frown(25, -72, 30)
        + inked(box(0, 4, 52, 20, 9), PAPER, 4)
        + line("M-9 -5v18M9 -5v18", INK, 3)
    )
    hull = box(0, 14, 178, 348, 36)
    machine = (
        shadow(box(0, 30, 236, 320, 36), 6)
        + parts.axles(96, 62, width=52, height=216, roll=beat > 0)
        + rod("M-60 -10L-128 -30L-100 -90", ORANGE.base, 30)
        + rod("M60 14L138 6L136 -56", ORANGE.base, 26)
        + piece(box(30, -180, 150, 44, 12), YELLOW, parts.hazard_stripes(-180, 44))
        + solid(hull, ORANGE, parts.hazard_stripes(168, 34), depth=13)
        + piece(box(4, -92, 104, 76, 14), COAL, line("M-30 -106h68M-30 -90h68M-30 -74h68", INK, 5))
        + parts.exhaust(52, -152, radius=22)
        + parts.lamp(4, -148, 14)
        + piece(box(0, 52, 156, 156, 50), CREAM)
        + detail(box(0, 52, 134, 134, 40), SKY.shade)
        + place(0, 66, figure.nodding(Pose(beat), crab))
    )
    return (
        place(-20, 6, machine)
        + place(-114, -122, _claw(7 + beat * 7), scale=1.06, turn=-20)
        + place(118, -92, _claw(7 - beat * 7), scale=0.92, turn=24)
    )


def steam(step):
    """The game centres this on the top edge of the digger, to the right of its chimney."""
    clouds = (
        piece(puff(-68 + age * 9, 48 - age * 15, 13 + age * 3, 12 + age * 2.5, 6), WHITE)
        for age in (step + 3, step)
    )
    return "".join(clouds)
