"""Everything that grows."""

from art.brushes import flat, line, place
from art.palette import BARK, BROWN, CREAM, GREEN, LIME, PINK, SAND, YELLOW
from art.scenery.pen import detail, dots, footing, halo, part, puff, rod, stroke, upright
from art.shapes import circle, ellipse, polar, polygon, star, symmetric

_FRUIT = [(-58, -150), (-20, -196), (34, -184), (62, -138), (4, -146), (-32, -108), (30, -104)]


def tree(leaves=GREEN, fruit=None):
    trunk = polygon(symmetric([(13, -90), (14, -22), (28, 4)]), 8)
    tufts = line("M-62-176q8-16 24-14M-26-134q10 12 24 8M28-156q12 10 24 0", leaves.light, 5)
    elements = [footing(84), part(trunk, BARK, depth=7)]
    elements.append(part(puff(0, -148, 88, 76), leaves, tufts, depth=20))
    if fruit:
        elements.append(detail(dots(_FRUIT, 11), fruit))
        elements.append(flat(dots([(x - 3, y - 4) for x, y in _FRUIT], 4), fruit.light))
    return "".join(elements)


def _boughs(tier):
    width, foot = 92 - 21 * tier, -34 - 58 * tier
    scallop = f"q{-width / 3:.1f} 24 {-width * 2 / 3:.1f} 0"
    return f"M0 {foot - 116}Q{width * 0.4} {foot - 40} {width} {foot}{scallop * 3}" + (
        f"Q{-width * 0.4} {foot - 40} 0 {foot - 116}Z"
    )


def fir(needles):
    tiers = (part(_boughs(tier), needles, depth=15) for tier in range(3))
    return footing(80) + detail(upright(0, 4, 28, 50), BARK) + "".join(tiers)


def far_fir(colour):
    """A fir's silhouette, which reaches below its foot to close the gaps in a row."""
    return "".join(flat(_boughs(tier), colour) for tier in range(-1, 3))


def bush(leaves=GREEN, berries=None):
    fruit = flat(dots([(-26, -30), (0, -46), (24, -32), (-2, -20)], 6), berries) if berries else ""
    return footing(56) + part(puff(0, -30, 48, 28, 8), leaves) + fruit


def tuft(colour):
    return line("M-9 0q-2-10-9-15M0 0v-22M9 0q2-10 9-15", colour, 5)


def flower(colour):
    petals = dots([polar(8, 72 * i) for i in range(5)], 6)
    return flat(petals, colour) + flat(circle(0, 0, 4.5), YELLOW.shade)


def sunflower():
    leaves = detail("M0-22q-26 0-28-22q24-2 28 22q26-6 28-28q-26 2-28 28Z", GREEN)
    head = detail(star(0, -84, 34, 18, 10, 7), YELLOW) + detail(circle(0, -84, 14), BROWN)
    return footing(24) + rod(stroke(0, 0, 0, -70), GREEN, 4) + leaves + head


def cabbage():
    return detail(puff(0, -12, 22, 16, 6), GREEN) + detail(circle(0, -16, 13), LIME)


def pumpkin(paint):
    ribs = line(ellipse(0, -18, 11, 21), paint.shade, 3)
    return rod("M0-36q0-10 8-12", GREEN, 3) + part(ellipse(0, -18, 28, 21), paint, ribs, depth=5)


def bluebells(leaves, bells):
    blades = detail("M0 0Q-46-4-52-44Q-12-40 0 0Q46-4 52-44Q12-40 0 0Z", leaves)
    bell = detail("M-14 22Q-14 0 0 0T14 22l-7-4l-7 6l-7-6Z", bells)
    stems = rod("M0 0Q4-96-26-80M0 0Q0-76 28-62", leaves, 2)
    return footing(40) + stems + blades + place(-26, -82, bell) + place(28, -64, bell)


def toadstool(cap, glowing=False):
    spots = circle(-24, -66, 9) + circle(8, -82, 8) + circle(28, -58, 7) + circle(-2, -56, 5)
    return (
        (halo(0, -56, 104, cap.light) if glowing else footing(40))
        + part(polygon(symmetric([(11, -50), (19, 4)]), 10), CREAM, depth=6)
        + part("M-52-48C-52-112 52-112 52-48Q0-28-52-48Z", cap, flat(spots, CREAM.light), depth=8)
    )


def stump():
    top = detail(ellipse(0, -46, 34, 14), SAND) + line(ellipse(0, -46, 17, 6), SAND.shade, 3)
    return footing(54) + part("M-34-46Q-32-12-48 0Q0 18 48 0Q32-12 34-46Z", BARK) + top


def saguaro(paint=GREEN):
    arms = rod("M0-60h-26q-20 0-20-22v-34M0-86h26q20 0 20-22v-30", paint, 22)
    ribs = line("M-6-160V-12M7-150V-20", paint.shade, 3)
    stem = part(upright(0, 4, 42, 186, 20), paint, ribs, depth=7)
    return footing(54) + arms + stem + place(8, -180, flower(PINK.base))


def prickly_pear(paint=GREEN):
    pad = part(ellipse(0, -28, 21, 29), paint, depth=6)
    pad += flat(dots([(-7, -38), (7, -30), (-5, -18)], 2.5), CREAM.base)
    pads = place(-10, -40, pad, turn=-38, scale=0.8) + place(10, -42, pad, turn=32, scale=0.7)
    return footing(36) + pads + pad + place(32, -78, flower(PINK.base), scale=0.8)
