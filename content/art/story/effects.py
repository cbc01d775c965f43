"""The comic's vocabulary: balloons, speed lines, sparks and smoke. All lie around the origin."""

import math
import random

from art.brushes import flat, inked, line, place, solid
from art.cast.props import billow, sparkle
from art.palette import CREAM, INK, PAPER, PINK, SKY, YELLOW
from art.shapes import box, circle, ellipse, polar, polygon, star

_FAR = 2400


def rays(colour, opacity=1, count=14):
    wedges = (
        polygon([(0, 0), polar(_FAR, 360 * i / count), polar(_FAR, 360 * (i + 0.5) / count)])
        for i in range(count)
    )
    return flat("".join(wedges), colour, opacity)


def burst(paint):
    """A background of rays that fills any panel."""
    return flat(circle(0, 0, _FAR), paint.base) + rays(paint.light, 0.6)


def speed_lines(clear, colour=PAPER, opacity=0.7, count=54):
    """Needles that point at the origin and stop at least `clear` short of it."""
    dice = random.Random(count)
    needles = []
    for i in range(count):
        angle, spread = 360 * (i + dice.random()) / count, dice.uniform(0.3, 1)
        tip = polar(clear * dice.uniform(1, 1.5), angle)
        needles.append(polygon([tip, polar(_FAR, angle - spread), polar(_FAR, angle + spread)]))
    return flat("".join(needles), colour, opacity)


def glow(radius, colour):
    return "".join(flat(circle(0, 0, radius * share), colour, 0.25) for share in (1, 0.82, 0.66))


def glitter(radius, count, size=26):
    """A loose ring of sparkles."""
    colours = (YELLOW.base, PAPER, PINK.base, SKY.base)
    return "".join(
        sparkle(
            *polar(radius * (1 + 0.14 * (i % 2)), 20 + 360 * i / count),
            size * (1 - 0.2 * (i % 3)),
            colours[i % len(colours)],
        )
        for i in range(count)
    )


def lightning(start, end, width=1):
    """A spark of magnetic pull that tapers from `start` to `end`."""
    length = math.dist(start, end)
    corners = (
        (0, -12), (0.42, -36), (0.39, -10), (0.73, -26), (0.7, -6), (1, -4),
        (0.58, 20), (0.61, 0), (0.26, 26), (0.29, 2), (0, 20),
    )
    shape = polygon([(along * length, y * width) for along, y in corners], 2)
    heading = math.degrees(math.atan2(end[1] - start[1], end[0] - start[0]))
    spark = line(shape, PAPER, 20, 0.6) + solid(shape, YELLOW, depth=4, outline=5)
    return place(*start, spark, turn=heading)


def smoke(paint=CREAM):
    """Three puffs that dwindle to the right."""
    puffs = ((150, 14, 24), (88, 6, 40), (0, 0, 62))
    return "".join(
        place(x, y, solid(billow(r, r * 0.78, 7, x), paint, depth=r / 6, outline=5))
        for x, y, r in puffs
    )


def speech(tail, *pictograms):
    """A round balloon whose tail ends at the point `tail`."""
    x, y = (c * 42 / math.hypot(*tail) for c in tail)
    parts = ellipse(0, 0, 140, 110), polygon([(y, -x), tail, (-y, x)])
    return line("".join(parts), INK, 14) + "".join([*(flat(p, PAPER) for p in parts), *pictograms])


def thought(thinker, *pictograms):
    """A cloud whose bubbles lead to the point `thinker`."""
    x, y = thinker
    bubbles = inked(circle(x, y, 11) + circle(x * 0.82, y * 0.82, 19), PAPER)
    return bubbles + inked(billow(122, 92, 10), PAPER, 7) + "".join(pictograms)


def shout(*pictograms):
    return place(0, 0, inked(star(0, 0, 140, 100, 12), PAPER, 7), turn=8) + "".join(pictograms)


def bulb():
    glass = "M-24 40C-26 14 -54 6 -54 -28A54 54 0 0 1 54 -28C54 6 26 14 24 40Z"
    filament = line("M-10 38L-18 -14L0 -2L18 -14L10 38", YELLOW.shade, 6)
    socket = inked(box(0, 56, 48, 34, 10), SKY.shade) + line("M-22 56H22", width=4)
    return solid(glass, YELLOW, filament) + socket
