"""What hangs in the sky. These are drawn around their middle."""

import random

from art.brushes import clipped, flat, line
from art.palette import BROWN, CREAM, INK, PAPER, WHITE, YELLOW
from art.scenery import vista
from art.scenery.pen import detail, dots, halo, part, stroke, upright
from art.shapes import box, circle, ellipse, star


def cloud(paint=WHITE):
    shape = "M-130 40a40 40 0 0 1 4-80a62 62 0 0 1 112-30a52 52 0 0 1 88 30a40 40 0 1 1 40 80Z"
    return flat(shape, paint.light) + clipped(shape, flat(ellipse(20, 52, 170, 36), paint.base))


def streak(colour):
    """A long, thin evening cloud."""
    bars = box(0, 0, 420, 34, 17) + box(-70, -26, 200, 34, 17) + box(130, 26, 280, 30, 15)
    return flat(bars, colour)


def sun(radius):
    return halo(0, 0, radius * 2.5, PAPER) + flat(circle(0, 0, radius), YELLOW.light)


def moon():
    craters = circle(-34, -24, 20) + circle(30, 34, 26) + dots([(36, -40), (-36, 40)], 11)
    disc = flat(circle(0, 0, 100), CREAM.light) + flat(craters, CREAM.base)
    return halo(0, 0, 260, CREAM.base) + disc


def stars(seed):
    dice = random.Random(seed)
    spots = [(vista.WIDTH * (i + dice.random()) / 70, dice.uniform(20, 480)) for i in range(70)]
    sparkles = "".join(star(x, y, 17, 5, tips=4) for x, y in spots[::5])
    return flat(dots(spots, 3.5), WHITE.shade) + flat(sparkles, YELLOW.light)


def birds(colour=INK):
    wings = "q16-18 30 2q14-20 30-2"
    return line("".join(f"M{x} {y}{wings}" for x, y in [(0, 0), (84, -40), (120, 26)]), colour, 6)


def balloon(paint):
    envelope = "M-22 88C-50 50-78 30-78-14a78 78 0 0 1 156 0C78 30 50 50 22 88Z"
    gores = flat(ellipse(0, 0, 48, 96), CREAM.base) + flat(ellipse(0, 0, 18, 96), paint.base)
    ropes = line(stroke(-20, 88, -14, 116) + stroke(20, 88, 14, 116), BROWN.shade, 4)
    return ropes + part(envelope, paint, gores) + detail(upright(0, 140, 40, 28), BROWN)
