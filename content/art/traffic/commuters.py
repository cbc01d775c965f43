"""The everyday traffic."""

from art.brushes import blurred, flat, inked, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.figure import Pose
from art.cars.parts import both, detail, piece, rod
from art.palette import BROWN, CLAY, COAL, CREAM, GREEN, INK, LIME, NAVY, ORANGE, PAPER, PEACH
from art.palette import PINK, RED, SAND, SKY, SLATE, STEEL, TEAL, WHITE
from art.shapes import blob, box, circle, ellipse, polar, polygon, symmetric
from art.traffic.props import fish, puff


def tuffet(beat):
    """A sheep in a bubble car."""
    hull = blob(symmetric([(0, -94), (42, -82), (60, -10), (54, 68), (0, 92)]))
    head = (
        piece(puff(0, -2, 40, 37, 9), WHITE)
        + mirrored(place(34, 4, detail(ellipse(0, 0, 14, 7), PEACH.shade), turn=25))
        + piece(ellipse(0, 10, 26, 27), PEACH)
        + detail(puff(0, -19, 19, 10, 6), PAPER)
        + figure.eyes(12, 6, 5)
        + figure.nose(17, 4, PINK.shade)
        + figure.smile(23, 7)
    )
    return (
        shadow(hull, 6)
        + parts.axles(54, -46, 52, width=22, height=42, roll=beat > 0)
        + solid(hull, PINK, line("M0 -96V96", CREAM.base, 22))
        + parts.headlamps(29, -72, 11)
        + parts.tail_lamps(28, 76)
        + detail(circle(0, 6, 54), SKY.shade)
        + place(0, 7, figure.nodding(Pose(beat), head))
        + line("M-44 -10A46 46 0 0 1 -18 -37", PAPER, 6, 0.9)
    )


def tubbs(beat):
    """A penguin in a fish van."""
    face = flat(blob(symmetric([(0, -6), (17, -22), (34, 2), (24, 30), (0, 36)])), PAPER)
    head = (
        figure.skull(ellipse(0, 0, 42, 37), NAVY, face)
        + figure.eyes(16, 0, 6)
        + figure.cheeks(26, 15)
        + inked(polygon([(-12, 10), (12, 10), (0, 26)], 3), ORANGE.base, 3)
    )
    hold = box(0, 66, 136, 100, 14)
    return (
        shadow(box(0, 0, 142, 234, 26), 6)
        + parts.axles(63, -66, 72, width=22, height=48, roll=beat > 0)
        + parts.bumper(-115, 104, thickness=13)
        + solid(box(0, -40, 130, 148, 36), SKY)
        + parts.headlamps(41, -98, 11)
        + parts.cockpit(-26, 108, 84)
        + parts.windscreen(-72, 100, WHITE)
        + place(0, -28, figure.nodding(Pose(beat), head))
        + solid(hold, WHITE, line("M-70 98q12 -12 23 0t23 0t24 0t23 0t24 0t23 0", SKY.shade, 8))
        + fish(0, 58, 1.05, paint=TEAL)
    )


def trailer(beat):
    """Tubbs's cart of fish barrels."""

    def barrel(x, y, flap):
        return (
            piece(circle(x, y, 27), BROWN)
            + detail(circle(x, y, 19), SKY.light)
            + fish(x, y, 0.68, 50 + flap * 14, TEAL if x * y > 0 else PINK)
        )

    bed = box(0, 16, 126, 142, 12)
    return (
        shadow(bed, 6)
        + rod("M-36 -52L0 -86L36 -52", STEEL.base, 6)
        + parts.exhaust(0, -86, radius=9)
        + parts.axles(63, 22, width=20, height=60, roll=beat > 0)
        + solid(bed, SAND, line("M-64 -18H64M-64 16H64M-64 50H64", SAND.shade, 4))
        + both(lambda side: barrel(side * 29, -18, side * beat)
               + barrel(side * 29, 46, -side * beat))
        + parts.tail_lamps(42, 86)
    )


def skitter(beat, swerving=False):
    """A raccoon on a scooter."""
    mask = flat(blob(symmetric([(0, -6), (20, -14), (42, 6), (22, 16), (0, 8)])), COAL.shade)
    head = (
        mirrored(detail(polygon([(12, -26), (36, -44), (37, -8)], 8), COAL.base))
        + figure.skull(blob(symmetric([(0, -32), (28, -23), (42, 10), (22, 29), (0, 34)])), STEEL,
                       flat(ellipse(0, 24, 20, 14), PAPER), mask)
        + figure.eyes(17, 1, 5.5, white=True)
        + figure.nose(15, 6)
        + (figure.grin(22, 7) if swerving else figure.smile(23, 6))
    )
    rings = line("M-20 20h40M-20 38h40", COAL.shade, 9)
    tail = place(0, 42, piece(ellipse(0, 24, 15, 27), STEEL, rings),
                 turn=beat * (27 if swerving else 12))
    bars = rod("M-40 -46Q0 -66 40 -46", STEEL.light, 5) + mirrored(
        rod("M24 18L39 -44", RED.base, 9), detail(circle(40, -46, 8), COAL.base)
    )
    return (
        shadow(box(0, 0, 70, 176, 30), 6)
        + parts.tyre(0, -76, 20, 38, beat > 0)
        + solid(box(0, 28, 64, 104, 28), LIME, depth=6)
        + solid(blob(symmetric([(0, -78), (26, -70), (36, -34), (0, -28)])), LIME, depth=6)
        + parts.lamp(0, -72, 11)
        + place(0, 0, bars, turn=beat * 2 if swerving else 0)
        + tail
        + piece(box(0, 28, 58, 36, 16), RED)
        + place(0, -8, figure.nodding(Pose(beat), head))
    )


def fumo(beat):
    """A skunk in a patched jalopy."""
    blaze = flat(polygon([(-13, -40), (13, -40), (3, 12), (-3, 12)]), PAPER)
    head = (
        figure.ears(30, -26, 11, COAL)
        + figure.skull(ellipse(0, 0, 41, 35), COAL, blaze, flat(ellipse(0, 24, 20, 14), PAPER))
        + figure.eyes(19, -1, 5.5, white=True)
        + mirrored(inked("M10 -2a9 10 0 0 1 18 0Z", SLATE.base, 3))
        + figure.nose(14, 6, PINK.shade)
        + figure.smile(22, 7)
    )
    brush = blob([(0, -4), (22, 16), (30, 46), (8, 68), (-24, 58), (-22, 22)])
    tail = place(0, 32, piece(brush, COAL, line("M0 0Q12 36 -4 70", PAPER, 15)), turn=beat * 12)
    patch = detail(box(0, 0, 30, 24, 3), SAND.base) + line("M-8 -16v8M6 -16v8M0 8v8", INK, 3)
    hull = polygon([(-52, -96), (56, -98), (66, 94), (-66, 90)], 24)
    return (
        shadow(hull, 6)
        + both(lambda side: place(side * 63, -52, parts.tyre(0, 0, 22, 46), turn=side * beat * 7)
               + place(side * 65, 56, parts.tyre(0, 0, 22, 46), turn=-side * beat * 7))
        + solid(hull, CLAY, flat(puff(44, 70, 20, 16, 5), BROWN.shade))
        + place(0, -96, parts.bumper(0, 108, thickness=13), turn=beat * 2 - 3)
        + parts.lamp(-36, -76, 12)
        + parts.lamp(38, -76, 10, SLATE)
        + place(0, -72, patch, turn=12)
        + parts.cockpit(-4, 104, 94, SAND)
        + tail
        + place(0, -8, figure.nodding(Pose(beat), head))
    )


def stink():
    """The ring of fumes around Fumo, thin in the middle so that he shows."""
    cloud = puff(0, 0, 104, 120, 11)
    hole = puff(0, -4, 58, 70, 8)
    wisps = "".join(
        place(*polar(94, angle), line("M0 -18q-10 9 0 18t0 18", GREEN.shade, 5))
        for angle in range(25, 360, 52)
    )
    haze = f'<path d="{cloud}{hole}" fill-rule="evenodd" fill="{LIME.base}" opacity="0.7"/>'
    return blurred(4, haze) + line(cloud, GREEN.shade, 5) + wisps
