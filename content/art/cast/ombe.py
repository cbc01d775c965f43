"""Ombe the pelican postman, whose satchel is crammed with newspapers."""

import math

from art.brushes import flat, inked, line, mirrored, place, solid
from art.cast.face import Eyes, Mood
from art.cast.flight import flight_sheet, wings
from art.palette import BLUE, BROWN, COAL, CREAM, NAVY, ORANGE, PINK, RED, SKY, SLATE, WHITE
from art.palette import YELLOW
from art.shapes import box, circle, ellipse

_EYES = Eyes(SKY.shade, WHITE.shade, gap=32, size=0.85)


def _rolled_paper(x, y, turn):
    band = flat(box(0, 4, 40, 10), RED.base) + line("M-5 -26v16M5 -26v16", SLATE.base, 4)
    return place(x, y, solid(box(0, 0, 32, 76, 6), CREAM, band, depth=4), turn=turn)


def _head(phase):
    sag = 84 + 7 * math.cos(phase)
    pouch = f"M-10 -50L-166 -36C-150 {sag - 30:.0f} 30 {sag:.0f} 48 -34Z"
    bill = "M52 -40Q10 -66 -30 -62L-166 -72Q-192 -70 -184 -46L-170 -52Q-40 -30 52 -40Z"
    cap = (
        solid("M-58 -134L-76 -174Q0 -212 76 -174L58 -134Z", BLUE, depth=7)
        + solid("M-66 -142Q0 -156 66 -142Q50 -120 0 -120Q-50 -120 -66 -142Z", NAVY, depth=4)
        + inked(circle(0, -170, 12), YELLOW.base, 5)
    )
    return (
        solid(ellipse(0, -76, 76, 72), WHITE)
        + place(8, -90, _EYES.without_brows(Mood.NEUTRAL))
        + place(2, -4, cap)
        + solid(pouch, ORANGE, line("M-100 -8Q-50 20 0 2", ORANGE.shade, 5))
        + solid(bill, YELLOW, depth=4)
        + flat(ellipse(56, -56, 12, 8), PINK.base)
    )


def _ombe(phase):
    foot = solid("M26 140L12 196Q26 188 36 202Q46 188 62 194L42 140Z", ORANGE, depth=4)
    flap = inked("M-50 -40H50V-2Q0 16 -50 -2Z", BROWN.shade, 5)
    satchel = (
        _rolled_paper(-16, -24, -14)
        + _rolled_paper(18, -26, 16)
        + solid(box(0, 6, 88, 64, 14), BROWN, flap, depth=6)
        + inked(circle(0, 8, 8), YELLOW.base, 4)
    )
    return (
        wings(phase, 66, WHITE, COAL.base, WHITE.light)
        + mirrored(foot)
        + solid(ellipse(0, 84, 72, 84), BLUE, line("M-66 40L50 130", BROWN.shade, 14))
        + place(52, 136, satchel, turn=8 * math.cos(phase) - 8)
        + _head(phase)
    )


def outputs():
    yield flight_sheet("ombe", _ombe)
