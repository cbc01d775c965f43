"""Tessiv the magpie reporter, with a card in her hat and a camera that never stops flashing."""

import math

from art.brushes import flat, inked, line, place, solid
from art.cast.face import MIDLINE, Eyes, Mood
from art.cast.figure import ball, limb
from art.cast.flight import flight_sheet, wings
from art.cast.props import sparkle
from art.palette import BLUE, COAL, NAVY, ORANGE, PAPER, PINK, RED, SAND, SKY, STEEL, TEAL, WHITE
from art.palette import YELLOW
from art.shapes import box, circle, ellipse

_EYES = Eyes(ORANGE.base, BLUE.base, gap=36, size=0.92, droop=0.2, frown=8, lashes=True)


def _hat():
    card = place(40, -34, inked(box(0, 0, 30, 42, 3), PAPER, 5), line("M-7 -10H7M-7 0H7", width=4),
                 turn=16)
    crown = "M-56 0L-46 -58Q-20 -68 0 -54Q20 -68 46 -58L56 0Z"
    return (
        solid(crown, SAND, inked(box(0, -10, 130, 24), RED.base, 5), depth=7)
        + card
        + solid("M-98 -6Q0 -16 98 -6Q70 20 0 20Q-70 20 -98 -6Z", SAND, depth=5)
    )


def _camera(flashing):
    case = solid(box(0, 0, 108, 68, 14), RED, inked(box(0, -30, 120, 26), STEEL.light, 4), depth=6)
    return (
        line("M-44 -30L-34 -74M44 -30L34 -74", width=7)
        + inked(box(34, -42, 28, 20, 4), YELLOW.light, 5)
        + case
        + ball(0, 4, 29, STEEL)
        + inked(circle(0, 4, 16), SKY.shade, 4)
        + flat(circle(-5, -1, 5), PAPER)
        + (sparkle(44, -50, 52, YELLOW.light) if flashing else "")
    )


def _tessiv(phase):
    sway = 14 * math.cos(phase)
    tail = "".join(
        limb(paint, (x / 3, 110, 12), (x + sway / 2, 160, 19), (x * 1.4 + sway, end, 10))
        for x, end, paint in ((-30, 184, BLUE), (30, 184, BLUE), (0, 198, TEAL))
    )
    cheeks = "".join(flat(ellipse(x, -24, 13, 8), PINK.base) for x in (-58, 58))
    return (
        tail
        + wings(phase, 40, COAL, BLUE.base, WHITE.base)
        + solid(ellipse(0, 62, 64, 76), COAL, flat(ellipse(0, 84, 48, 58), WHITE.base))
        + place(0, 88, _camera(math.sin(phase) > 0.5), turn=-sway / 3)
        + solid(ellipse(0, -60, 86, 76), NAVY, cheeks)
        + place(-MIDLINE, -62, _EYES.without_brows(Mood.NEUTRAL))
        + inked("M-18 -22Q0 26 18 -22Z", ORANGE.base, 5)
        + solid("M-26 -30Q0 -52 26 -30L0 -8Z", YELLOW, depth=3, outline=5)
        + place(-6, -126, _hat(), turn=-8)
    )


def outputs():
    yield flight_sheet("tessiv", _tessiv)
