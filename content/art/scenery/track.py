"""A road from above: one endless loop, cut into the pictures that scroll in the race.

The ground is drawn so that it repeats every `LOOP`; whatever lies or stands on it is given as
(x, y, elements) and is repeated across the seam here.
"""

import math
import random

from art.brushes import flat, line, place
from art.canvas import canvas
from art.scenery.pen import block, stroke
from art.shapes import box, curve

WIDTH = 2208
PIECE = 1104
LOOP = 2 * PIECE
LEFT, RIGHT = 562, 1646
MIDDLE = WIDTH / 2
LANE = 212
DIVIDERS = [MIDDLE + LANE * n for n in (-1.5, -0.5, 0.5, 1.5)]
LANES = [(MIDDLE + LANE * n - 30, MIDDLE + LANE * n + 30) for n in range(-2, 3)]
VERGES = [(10, LEFT - 50), (RIGHT + 50, WIDTH - 10)]
_REACH = 600  # no prop extends further from its foot


def rows(count):
    """The y of `count` evenly spaced rows, and of two more beyond each end of the loop."""
    return [LOOP * i / count for i in range(-2, count + 3)]


def strip(left, right, colour):
    return block(left, 0, right, LOOP, colour)


def both_sides(*elements):
    """The left roadside's elements, and their mirror image on the right."""
    return "".join(elements) + place(WIDTH, 0, *elements, flip=True)


def meander(x, swing, phase=0):
    """A line that winds down the whole loop around `x`."""

    def offset(y):
        angle = math.tau * y / LOOP
        return 0.7 * math.sin(2 * angle + phase) + 0.3 * math.sin(5 * angle + 2 * phase)

    return curve([(x + swing * offset(y), y) for y in rows(24)])


def bank(x, swing, phase, colour):
    """Everything to the left of a meander."""
    return flat(meander(x, swing, phase) + "H-10V-200Z", colour)


def dashes(colour, count=8, length=120):
    marks = (box(x, y, 10, length, 5) for x in DIVIDERS for y in rows(count))
    return flat("".join(marks), colour)


def kerb(colours, outline, count=24):
    """Kerbstones along both edges, in alternating colours."""
    stones = (box(LEFT - 12, y, 24, LOOP / count, 5) for y in rows(count))
    return both_sides(
        *(
            flat(stone, colours[i % len(colours)]) + line(stone, outline, 3)
            for i, stone in enumerate(stones)
        )
    )


def joints(left, right, count, colour, width=4):
    """Lines across a strip: between planks, slabs or sleepers."""
    return line("".join(stroke(left, y, right, y) for y in rows(count)), colour, width)


def scatter(seed, count, spans, *things):
    """`count` of the things in each (left, right) span, spread evenly down the loop."""
    dice = random.Random(seed)
    return [
        (
            dice.uniform(*span),
            LOOP * (i + 0.7 * dice.random()) / count,
            place(0, 0, dice.choice(things), scale=dice.uniform(0.8, 1.2)),
        )
        for span in spans
        for i in range(count)
    ]


def along_kerbs(count, gap, thing):
    """A thing at even steps, `gap` outside both edges of the road."""
    return [
        (x, LOOP * (i + 0.5) / count, place(0, 0, thing, flip=x > MIDDLE))
        for x in (LEFT - gap, RIGHT + gap)
        for i in range(count)
    ]


def pieces(ground, *layers):
    """The loop's two pictures, top first. Within a layer, lower things cover higher ones."""

    def visible(layer, top):
        copies = [(y + lap, x, thing) for x, y, thing in layer for lap in (-LOOP, 0, LOOP)]
        return "".join(
            place(x, y, thing)
            for y, x, thing in sorted(copies)
            if top - _REACH < y < top + PIECE + _REACH
        )

    return [
        canvas(WIDTH, PIECE, place(0, -top, *ground, *(visible(layer, top) for layer in layers)))
        for top in (0, PIECE)
    ]
