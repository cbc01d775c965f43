"""Talvine the flying squid, who swims through the air and leaves the road in ink."""

import math

from art.brushes import flat, inked, mirrored, place, solid
from art.cast.face import MIDLINE, Eyes, Mood
from art.cast.figure import limb
from art.cast.flight import flight_sheet
from art.cast.props import billow
from art.palette import INK, NAVY, PINK, PURPLE, TEAL, YELLOW
from art.shapes import circle, ellipse

_EYES = Eyes(YELLOW.base, PURPLE.base, gap=40, droop=0.34, frown=10)


def _ink(phase):
    cloud = place(0, 138, solid(billow(122, 56, 10, math.degrees(phase) / 10), NAVY))
    splashes = inked(circle(172, 130 + 12 * math.sin(phase), 13), NAVY.base)
    return cloud + mirrored(splashes)


def _arms(phase):
    curl = math.sin(phase)
    long_arm = limb(
        PINK, (54, 40, 17), (112, 62 + 8 * curl, 14), (156, 34 + 18 * curl, 12),
        (170 + 8 * curl, -14 + 24 * curl, 20), (166 + 14 * curl, -38 + 26 * curl, 9),
    )
    short_arms = "".join(
        limb(PINK, (x, 44, 19), (x * (1.4 + 0.2 * curl), 100, 16),
             (x * (1.3 + 0.5 * curl), 138, 11), (x * (1.6 + 0.5 * curl) + 8, 160 - x / 3, 6))
        for x in (50, 18)
    )
    return mirrored(long_arm, short_arms)


def _talvine(phase):
    span = 128 + 14 * math.cos(phase)
    fin = solid(f"M0 -204Q70 -180 {span:.0f} -112Q90 -78 30 -84Z", PURPLE, depth=7)
    mantle = "M0 -206C56 -170 88 -80 88 0Q88 70 0 70Q-88 70 -88 0C-88 -80 -56 -170 0 -206Z"
    spots = "".join(
        flat(circle(x, y, radius), TEAL.light)
        for x, y, radius in ((-8, -150, 11), (22, -116, 14), (-28, -102, 9), (-2, -78, 7))
    )
    return (
        _ink(phase)
        + _arms(phase)
        + mirrored(fin)
        + solid(mantle, PINK, spots, mirrored(flat(ellipse(62, 24, 14, 8), PINK.shade)))
        + place(-MIDLINE, -14, _EYES.draw(Mood.NEUTRAL))
        + solid(ellipse(0, 38, 21, 18), PINK, depth=3, outline=5)
        + flat(ellipse(0, 38, 10, 9), INK)
    )


def outputs():
    yield flight_sheet("talvine", _talvine)
