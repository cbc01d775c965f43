"""Taveri the hare: stopwatch out, foot tapping, and late already."""

from art.brushes import flat, inked, line, mirrored, place, solid, tube
from art.cast.face import BUCK_TEETH, Eyes, Mood, flush, mouth, nose
from art.cast.figure import Figure, ball, fist, limb, paw, taper
from art.palette import BARK, BLUE, CREAM, NAVY, ORANGE, PAPER, PINK, RED, SAND, SKY, STEEL, WHITE
from art.palette import YELLOW
from art.shapes import box, circle, ellipse, star

_EYES = Eyes(BLUE.light, SAND.shade, brow=BARK.shade, gap=45, droop=0.24, frown=6)


def _ear(*joints):
    inner = taper(*((x, y, radius * 0.45) for x, y, radius in joints))
    return limb(SAND, *joints, markings=flat(inner, PINK.base))


def _head():
    skull = (
        "M0 -104C60 -104 96 -60 100 4L130 22L116 34L128 54L106 60C86 98 44 112 -8 112"
        "C-56 112 -92 96 -108 60L-126 52L-114 34L-126 20L-100 4C-96 -60 -60 -104 0 -104Z"
    )
    muzzle = flat("M-130 60Q-70 30 -16 30Q50 30 130 62V120H-130Z", CREAM.base)
    strap = inked("M-110 -70Q0 -104 110 -64V-42Q0 -82 -110 -48Z", BARK.base, 4)
    glint = line("M26 -84l14 -14M38 -78l10 -10", PAPER, 5)
    lens = ball(37, -88, 32, YELLOW) + inked(circle(37, -88, 21), SKY.base, 4) + glint
    return (
        _ear((-40, -84, 17), (-54, -160, 31), (-52, -216, 24), (-40, -250, 7))
        + _ear((44, -84, 17), (66, -150, 29), (88, -200, 24))
        + limb(SAND, (88, -204, 22), (134, -190, 25), (174, -146, 7))
        + solid(skull, SAND, muzzle, strap)
        + place(-10, -4, mirrored(lens))
    )


def _face(mood):
    teeth = "" if mood == Mood.ANGRY else BUCK_TEETH
    lips = mouth(mood, "M-28 -2Q-14 12 0 2Q16 12 32 -4")
    return (
        place(0, 2, _EYES.draw(mood))
        + flush(mood, 50, 68)
        + place(-16, 60, *((teeth, lips) if mood == Mood.NEUTRAL else (lips, teeth)))
        + line("M-16 48V61", width=5)
        + nose(-17, 41, PINK, 0.68)
    )


def _stopwatch():
    return (
        inked(box(0, -44, 20, 16, 4), RED.base, 5)
        + ball(0, 0, 38, STEEL)
        + inked(circle(0, 0, 27), PAPER, 4)
        + flat("M0 0V-24A24 24 0 0 1 22 9Z", RED.light)
        + line("M0 -20V0L16 7", width=4)
    )


def _body():
    torso = "M-44 60H44C60 110 62 160 54 190Q0 212 -54 190C-62 160 -60 110 -44 60Z"
    suit = line("M-8 90V170", WHITE.base, 16) + line("M-8 90V170", ORANGE.base, 5)
    suit += inked("M-70 162Q0 176 70 162V178Q0 192 -70 178Z", BARK.base, 4)
    tails = (
        "M40 70C90 40 120 70 190 14L180 44L204 52C150 100 100 70 50 94Z",
        "M40 66C100 60 130 0 168 -30L166 -4L192 -4C150 50 110 84 46 90Z",
    )
    wrap = "M-62 56H62Q74 76 58 92Q0 114 -58 92Q-74 76 -62 56Z"
    return (
        "".join(solid(tail, ORANGE, depth=6) for tail in reversed(tails))
        + solid(star(70, 196, 30, 23, 8, 6), WHITE, depth=5)
        + limb(NAVY, (26, 184, 24), (36, 236, 15))
        + place(46, 250, paw(CREAM), flip=True, scale=(1.35, 1))
        + limb(NAVY, (-28, 184, 24), (-50, 236, 15))
        + place(-62, 240, paw(CREAM), scale=(1.35, 1), turn=22)
        + line("M-146 226q-8 14 -4 28M-130 250q2 12 12 18", width=5)
        + limb(NAVY, (-44, 104, 17), (-92, 142, 16), (-134, 124, 14))
        + place(-156, 76, _stopwatch(), turn=-12)
        + place(-146, 118, fist(CREAM), scale=0.8, turn=-30)
        + tube("M44 108Q130 126 72 164", NAVY.base, 25)
        + solid(torso, NAVY, suit)
        + place(64, 166, fist(CREAM), scale=0.75, turn=-120)
        + solid(wrap, ORANGE, line("M-40 84Q0 96 44 80", ORANGE.shade, 4), depth=6)
        + flat(ellipse(28, 126, 8, 8), YELLOW.base)
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(-4, -32), head_scale=0.93, tilt=-3)
