"""Houses, lamps and amusements."""

import random

from art.brushes import flat, line, place
from art.palette import CREAM, NAVY, ORANGE, PINK, SKY, SLATE, STEEL, TEAL, WHITE, YELLOW
from art.scenery.country import door, window
from art.scenery.pen import detail, footing, halo, part, rod, stroke, upright
from art.shapes import box, circle, ellipse, polar, polygon, star, symmetric


def gabled_house(walls, roof):
    front = polygon(symmetric([(0, -262), (72, -186), (72, 0)]), 4)
    return (
        footing(96)
        + part(front, walls, depth=12)
        + rod(stroke(-82, -180, 0, -266, 82, -180), roof, 15)
        + detail(circle(0, -200, 14), CREAM)
        + "".join(window(x, y) for x, y in [(-32, -132), (32, -132), (32, -52)])
        + door(-30, roof)
    )


def _panes(seed, columns, floors, share):
    """The `share` of a grid of windows that is lit."""
    dice = random.Random(seed)
    return "".join(
        box(42 * (column - (columns - 1) / 2), -96 - 50 * floor, 24, 30, 4)
        for floor in range(floors)
        for column in range(columns)
        if dice.random() < share
    )


def tower(walls, floors, columns=4):
    width, height = 42 * columns + 30, 50 * floors + 90
    if floors % 2:
        top = rod(f"M0 {-height}v-84", STEEL, 3) + detail(circle(0, -height - 88, 8), PINK)
        top += part(upright(0, -height, width / 2, 40), walls, depth=7)
    else:
        top = part(circle(0, -height, width * 0.3), TEAL)
    return (
        footing(width * 0.62)
        + top
        + part(upright(0, 0, width, height), walls, depth=12)
        + detail(box(0, -height, width + 18, 18, 5), walls)
        + flat(_panes(0, columns, floors, 1), walls.shade)
        + flat(_panes(walls.base, columns, floors, 0.65), YELLOW.light)
        + place(0, 0, door(0, ORANGE), scale=0.85)
    )


def far_tower(colour, light, floors):
    outline = upright(0, 0, 160, 50 * floors + 90) + upright(0, 0, 70, 50 * floors + 124)
    return flat(outline, colour) + flat(_panes(floors, 3, floors, 0.4), light)


def shop(walls, awning):
    """A shop under a neon star."""
    flaps = (
        detail(f"M{x}-128h34v34a17 15 0 0 1-34 0Z", CREAM if i % 2 else awning)
        for i, x in enumerate(range(-119, 119, 34))
    )
    sign = box(0, -186, 170, 70, 22)
    neon = star(-42, -185, 22, 10) + "M-6-198h64M-6-176h44"
    return (
        footing(140)
        + part(upright(0, 0, 216, 164), walls)
        + detail(box(-32, -54, 116, 66, 6), YELLOW)
        + "".join(detail(circle(x, -38, 13), awning) for x in (-66, -32, 2))
        + door(68, awning)
        + "".join(flaps)
        + line(sign, awning.light, 34, 0.2)
        + flat(sign, NAVY.shade)
        + line(sign, awning.base, 7)
        + line(neon, YELLOW.light, 6)
    )


def lamp(post=SLATE):
    """A lantern that hangs to the right of its post."""
    return (
        flat(ellipse(20, 0, 64, 22), YELLOW.light, 0.2)
        + halo(38, -124, 68, YELLOW.light)
        + rod("M0 0V-152q0-20 19-20t19 20", post, 6)
        + detail(upright(0, 4, 22, 28), post)
        + detail(polygon([(22, -142), (54, -142), (49, -106), (27, -106)], 4), YELLOW)
        + detail("M17-140Q38-166 59-140Z", post)
    )


def fountain():
    jets = line("M0-84C0-160-62-150-66-30M0-84C0-160 62-150 66-30M0-84v-70", SKY.light, 7)
    return (
        footing(124)
        + part("M-108-30v24a108 36 0 0 0 216 0v-24Z", STEEL)
        + detail(ellipse(0, -30, 108, 38), WHITE)
        + detail(ellipse(0, -30, 90, 27), SKY)
        + jets
        + detail("M-12-26L-8-66Q-38-70-40-90H40Q38-70 8-66L12-26Z", STEEL)
    )


def big_wheel():
    hub, radius = -230, 160
    ends = [polar(radius, 18 + 36 * i, 0, hub) for i in range(10)]
    paints = [PINK, YELLOW, TEAL, ORANGE, SKY] * 2
    cabins = (
        detail(box(x, y + 14, 42, 40, 14), paint) + flat(box(x, y + 9, 26, 13, 5), CREAM.light)
        for (x, y), paint in zip(ends, paints)
    )
    return (
        footing(130)
        + line(circle(0, hub, radius), PINK.base, 40, 0.2)
        + line("".join(stroke(0, hub, *end) for end in ends), STEEL.base, 5)
        + line(circle(0, hub, radius), PINK.light, 8)
        + line(circle(0, hub, radius * 0.56), TEAL.light, 6)
        + rod(stroke(-84, 0, 0, hub, 84, 0), STEEL, 12)
        + "".join(cabins)
        + detail(star(0, hub, 36, 18, rounding=4), YELLOW)
        + part(upright(0, 6, 220, 26), SLATE, depth=5)
    )
