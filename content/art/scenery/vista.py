"""A landscape from the side, with a road that winds away to the horizon.

A place on the ground is (across, nearness): its distance from the road's middle, in the points of
the race, and its scale, from 0 at the horizon to `NEAREST` at the bottom of the picture.
"""

import math
import random

from art.brushes import flat, line, place
from art.scenery import track
from art.scenery.pen import block, stroke
from art.shapes import curve, polygon

WIDTH, HEIGHT = 2208, 1242
HORIZON = 700
NEAREST = 1.3
VERGE = track.RIGHT - track.MIDDLE
_PROP_SCALE = 1.75


def project(across, nearness):
    """Where a place on the ground lies in the picture."""
    distance = max(0, 1 - nearness / NEAREST)
    bend = 190 * distance**3 * math.sin(9 * distance**2 - 1.2)
    return WIDTH / 2 + bend + across * nearness, HORIZON + (HEIGHT - HORIZON) * nearness / NEAREST


def steps(count):
    """The (far, near) ends of stretches of road that shorten towards the horizon."""
    marks = [NEAREST * (i / count) ** 2.2 for i in range(count + 1)]
    return list(zip(marks, marks[1:]))


def ribbon(left, right, colour, far=0, near=NEAREST):
    """A stretch of ground that follows the road."""
    count = 2 + int(70 * (near - far))
    marks = [far + (near - far) * i / count for i in range(count + 1)]
    outline = [project(left, n) for n in marks] + [project(right, n) for n in reversed(marks)]
    return flat(polygon(outline), colour)


def roadway(surface, marking, kerbs, *texture):
    """The five lanes between kerbs of two alternating colours."""
    elements = [ribbon(-VERGE - 34, VERGE + 34, kerbs[0])]
    dashes = steps(22)[1::2]
    elements += [ribbon(-VERGE - 34, VERGE + 34, kerbs[1], *ends) for ends in dashes]
    elements += [ribbon(-VERGE, VERGE, surface), *texture]
    for x in track.DIVIDERS:
        across = x - track.MIDDLE
        elements += [ribbon(across - 6, across + 6, marking, *ends) for ends in dashes]
    return "".join(elements)


def joints(left, right, count, colour):
    return "".join(
        line(stroke(*project(left, near), *project(right, near)), colour, 4 * near)
        for _, near in steps(count)
    )


def sky(*colours):
    """Gently arched bands of colour, from the zenith to the horizon."""
    elements = [block(0, 0, WIDTH, HEIGHT, colours[0])]
    for i, colour in enumerate(colours[1:], 1):
        y = HORIZON * (i / len(colours)) ** 0.85
        elements.append(hills(colour, y + 30, y - 14, y - 30, y - 14, y + 30))
    return "".join(elements)


def hills(colour, *heights):
    """Land below a smooth line through evenly spaced heights."""
    crest = [(WIDTH * i / (len(heights) - 1), y) for i, y in enumerate(heights)]
    return flat(curve(crest) + f"V{HEIGHT}H0Z", colour)


def plain(*colours):
    """Level ground in alternating bands."""
    return "".join(
        block(0, round(project(0, far)[1]), WIDTH, HEIGHT, colours[i % len(colours)])
        for i, (far, _) in enumerate(steps(11))
    )


def skyline(seed, count, foot, scale, *things):
    """A row of distant things across the whole picture."""
    dice = random.Random(seed)
    return "".join(
        place(
            WIDTH * (i + dice.uniform(0.2, 0.8)) / count,
            foot,
            dice.choice(things),
            scale=scale * dice.uniform(0.7, 1.25),
        )
        for i in range(count)
    )


def scatter(seed, count, nearness, *things, sides=(-1, 1), gap=150):
    """Things strewn beside the road within a (far, near) range, at least `gap` from its edge."""
    dice = random.Random(seed)
    spots = []
    for i in range(count):
        near = dice.uniform(*nearness)
        across = dice.uniform(VERGE + gap, WIDTH * 0.55 / near)
        spots.append((sides[i % len(sides)] * across, near, dice.choice(things)))
    return spots


def along_kerbs(gap, thing, *nearnesses):
    return [
        (side * (VERGE + gap), near, place(0, 0, thing, flip=side > 0))
        for side in (-1, 1)
        for near in nearnesses
    ]


def stand(*spots):
    """Draws each (across, nearness, prop) at its size, the farthest first."""
    return "".join(
        place(*project(across, near), prop, scale=near * _PROP_SCALE)
        for across, near, prop in sorted(spots, key=lambda spot: spot[1])
    )
