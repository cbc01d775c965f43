"""Morvo the mole: mechanic and teacher. While the game loads, he chases a runaway magnet."""

import math

from art.brushes import flat, inked, line, place, solid, tube
from art.canvas import Sheet, centred
from art.cast.face import MIDLINE, Eyes, Mood, flush, mouth, nose
from art.cast.figure import Figure, ball, fist, limb, open_hand, paw, standing
from art.palette import BARK, BLUE, BROWN, CREAM, GREEN, ORANGE, PAPER, PEACH, PINK, RED, SAND
from art.palette import SLATE, STEEL, WHITE, YELLOW
from art.shapes import box, circle, ellipse, polar

_EYES = Eyes(BROWN.base, SLATE.light, brow=PAPER, gap=44, size=0.74, brow_weight=11)
_RUN_FRAMES = 6


def _head():
    skull = "M0 -104C70 -104 108 -56 116 4C132 76 70 112 -6 112C-80 112 -132 76 -116 4"
    skull += "C-108 -56 -70 -104 0 -104Z"
    strap = inked("M-110 -112Q0 -134 110 -104V-86Q0 -116 -110 -94Z", BARK.base, 4)
    brim = "M-120 -68Q0 -98 120 -62Q128 -46 112 -46Q0 -72 -112 -52Q-130 -54 -120 -68Z"
    glass = inked(circle(-28, -122, 25), YELLOW.light, 4) + flat(circle(-32, -126, 12), PAPER)
    return (
        solid(skull, SLATE, flat(ellipse(-18, 72, 66, 46), PEACH.base))
        + solid("M-104 -66C-108 -190 110 -190 106 -60Z", ORANGE, strap)
        + solid(brim, ORANGE, depth=4)
        + ball(-24, -122, 37, STEEL)
        + glass
    )


def _face(mood):
    lenses = circle(MIDLINE - 44, 6, 35) + circle(MIDLINE + 44, 6, 37)
    whiskers = "M-64 56l-44 -4M-62 68l-40 10M28 56l46 -4M28 68l42 12"
    return (
        flat(lenses, WHITE.shade)
        + place(0, 6, _EYES.without_brows(mood))
        + tube(lenses + "M-23 2q8 -6 16 0", YELLOW.shade, 4, 2.5)
        + place(0, -8, _EYES.brows(mood))
        + flush(mood, 56, 76)
        + line(whiskers, CREAM.light, 3.5)
        + place(-16, 68, mouth(mood), scale=0.88)
        + nose(-22, 44, PINK, 1.2)
    )


def _spanner():
    shape = (
        "M-11 130V-50Q-36 -62 -34 -88Q-32 -108 -14 -118V-86L0 -78L14 -86V-118Q32 -108 34 -88"
        "Q36 -62 11 -50V130Q0 146 -11 130Z"
    )
    return solid(shape, STEEL, line("M0 -36V110", STEEL.shade, 5), depth=5)


def _magnet():
    """A horseshoe with its poles up."""
    shape = "M-42 -42H-16V0A16 16 0 0 0 16 0V-42H42V0A42 42 0 0 1 -42 0Z"
    poles = flat("M0 -50H50V50H0Z", BLUE.base) + inked(box(0, -42, 110, 40), WHITE.base, 4)
    return solid(shape, RED, poles, depth=5)


def _torso():
    shape = "M-68 30H68C100 80 108 150 88 190Q66 222 0 222Q-66 222 -88 190C-108 150 -100 80 -68 30Z"
    apron = "M-52 74H38Q46 124 72 136L66 204Q-6 222 -76 204L-84 136Q-58 124 -52 74Z"
    straps = line("M-46 78L-56 30M32 78L44 30", BARK.base, 9)
    tools = tube("M-26 160V128", RED.base, 9, 4) + tube("M8 160L14 124", YELLOW.base, 6, 4)
    pocket = inked("M-46 148H34V176Q-6 198 -46 176Z", BROWN.base, 4)
    return solid(shape, GREEN, straps, solid(apron, SAND, depth=6, outline=5), tools, pocket)


def _body():
    return (
        standing(SLATE, paw(PINK), stance=46)
        + limb(GREEN, (-66, 84, 25), (-112, 120, 23), (-146, 112, 20))
        + limb(GREEN, (66, 84, 25), (112, 130, 23), (146, 126, 20))
        + _torso()
        + place(-160, 50, _magnet(), turn=-10, scale=0.9)
        + place(-158, 104, fist(PINK), turn=-20, scale=1.1)
        + place(162, 112, _spanner(), turn=5, scale=1.1)
        + place(158, 126, fist(PINK), turn=90, scale=1.1)
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(-2, -56), tilt=-4)


def _running_leg(phase):
    x, y = -100 * math.cos(phase), 264 + 26 * math.sin(phase)
    leg = limb(SLATE, (0, 186, 30), (x * 0.55 - 14, (196 + y) / 2, 24), (x, y - 8, 19))
    return leg + place(x, y, paw(PINK), turn=-x * 0.55, scale=1.1)


def _reaching_arm(phase, y):
    x, y = polar(124, -86 + 14 * math.sin(phase), -30, y)
    sleeve = limb(GREEN, (-30, 96, 25), (x + 20, y, 20))
    return sleeve + place(x - 6, y, open_hand(PINK), turn=-80, scale=1.15)


def _chase(frame):
    phase = 2 * math.pi * frame / _RUN_FRAMES
    head = place(-12, -52, FIGURE.head, _face(Mood.HAPPY), turn=6 + 3 * math.sin(phase))
    runner = (
        _running_leg(phase + math.pi)
        + _reaching_arm(phase + math.pi, 76)
        + _running_leg(phase)
        + _torso()
        + _reaching_arm(phase, 124)
        + head
    )
    age = frame % 3
    dust = flat(circle(112 + 22 * age, 158 - 8 * age, 15 - 3 * age), WHITE.base, 0.9 - 0.25 * age)
    hop = abs(math.sin(phase / 2))
    pull = line("M54 -16q10 16 0 32M68 -24q14 24 0 48", YELLOW.base, 5, 1 - 0.25 * age)
    magnet = place(0, 0, _magnet(), turn=90) + pull
    return centred(
        360,
        360,
        dust,
        place(50, -16 - 9 * abs(math.cos(phase)), runner, scale=0.56, turn=-10),
        place(-130, 112 - 76 * hop, magnet, scale=0.8, turn=-20 + 30 * hop),
    )


def outputs():
    frames = {f"morvo_{i + 1}.png": _chase(i) for i in range(_RUN_FRAMES)}
    yield Sheet("cast/morvo.plist", frames)
