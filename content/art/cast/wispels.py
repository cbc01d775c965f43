"""The Wispels: two fireflies whose bellies are paper lanterns, one white and one black."""

import math
from functools import partial

from art.brushes import blurred, flat, line, mirrored, place, solid
from art.cast.face import MIDLINE, SMILE, SMIRK, Eyes, Mood, mouth
from art.cast.figure import ball, limb
from art.cast.flight import flight_sheet
from art.cast.props import sparkle
from art.palette import COAL, ORANGE, PAPER, PINK, PURPLE, RED, SKY, WHITE, YELLOW
from art.shapes import box, circle, ellipse

_SWEET = Eyes(SKY.shade, WHITE.shade, gap=35, size=0.92)
_SLY = Eyes(RED.light, PURPLE.shade, gap=35, size=0.92, droop=0.36, frown=18)


def _lantern(glow, trim, phase):
    ribs = line(ellipse(0, 84, 26, 74) + ellipse(0, 84, 58, 74), glow.shade, 5)
    flame = blurred(9, flat(circle(0, 86, 38 + 8 * math.sin(phase)), PAPER, 0.9))
    return (
        limb(trim, (0, 160, 6), (10 * math.cos(phase), 186, 11))
        + solid(box(0, 156, 70, 22, 8), trim, depth=4)
        + solid(ellipse(0, 84, 88, 72), glow, ribs, flame)
    )


def _wispel(shell, glow, trim, eyes, lips, phase):
    beat = 20 * math.sin(phase)
    wing = solid("M0 0C40 -56 150 -70 146 -16C140 26 50 26 0 0Z", SKY._replace(base=SKY.light),
                 line("M10 -2Q70 -24 118 -20", SKY.base, 5), depth=5)
    feeler = line("M26 -124Q34 -176 70 -178", width=8) + ball(76, -176, 17, glow)
    cheek = flat(ellipse(58, -32, 13, 8), PINK.base)
    twinkle = 22 + 10 * math.cos(phase)
    return (
        blurred(16, flat(circle(0, 66, 102 + 6 * math.sin(phase)), glow.light, 0.85))
        + mirrored(place(46, 16, wing, turn=22 - beat, scale=0.8))
        + mirrored(place(46, -4, wing, turn=-16 - beat))
        + _lantern(glow, trim, phase)
        + mirrored(feeler, limb(shell, (56, 14, 12), (62, 46, 12), (42, 60, 14)))
        + solid(box(0, 14, 104, 30, 12), trim, depth=5)
        + solid(ellipse(0, -62, 88, 74), shell, mirrored(cheek))
        + place(-MIDLINE, -68, eyes.without_brows(Mood.NEUTRAL))
        + place(-2, -26, mouth(Mood.NEUTRAL, lips), scale=(0.75, 1))
        + sparkle(-146, 128, twinkle, glow.light)
        + sparkle(146, 150, 44 - twinkle, glow.light)
    )


def outputs():
    yield flight_sheet("wispel_w", partial(_wispel, WHITE, YELLOW, ORANGE, _SWEET, SMILE))
    yield flight_sheet("wispel_b", partial(_wispel, COAL, PURPLE, RED, _SLY, SMIRK))
