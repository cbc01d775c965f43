"""Bolvane the badger: steady and kind, with a thumb up and his honey under his arm."""

from art.brushes import flat, inked, line, mirrored, place, solid
from art.cast.face import MIDLINE, Eyes, flush, mouth, nose
from art.cast.figure import Figure, ball, fist, limb, shoe, standing, thumbs_up
from art.palette import BLUE, BROWN, CLAY, COAL, CREAM, PAPER, PINK, RED, SLATE, WHITE, YELLOW
from art.shapes import box, circle, ellipse, polar, polygon

_EYES = Eyes(BROWN.light, SLATE.base, brow=PAPER, shut=PAPER, gap=50, size=0.92)


def _head():
    skull = (
        "M0 -104C70 -104 112 -60 122 -6L142 18L127 24L140 50L118 52C100 94 50 110 -6 110"
        "C-60 110 -104 94 -118 52L-136 48L-124 24L-137 16L-120 -6C-112 -60 -70 -104 0 -104Z"
    )
    stripe = "M30 -110C20 -50 14 0 16 44C50 46 84 26 94 -10C100 -40 104 -80 96 -110Z"
    ear = ball(104, -72, 32, WHITE, flat(circle(101, -67, 19), COAL.shade))
    crown = "M-96 -72C-100 -140 -50 -166 2 -166C60 -166 100 -130 96 -66Q0 -92 -96 -72Z"
    seams = line("M16 -166Q70 -140 70 -76", RED.shade, 4)
    front = inked("M-4 -170Q-74 -150 -78 -70H34Q40 -140 -4 -170Z", CREAM.base, 4)
    honeycomb = "".join(
        inked(polygon([polar(13, 60 * i, x, y) for i in range(6)]), YELLOW.shade, 3)
        for x, y in ((-29, -114), (-7, -114), (-18, -133))
    )
    peak = "M-92 -92Q-20 -108 56 -78Q-10 -62 -70 -64Q-120 -58 -142 -66Q-132 -84 -92 -92Z"
    return (
        mirrored(ear)
        + solid(skull, WHITE, place(MIDLINE, 0, mirrored(flat(stripe, COAL.shade))))
        + ball(4, -168, 11, RED)
        + solid(crown, RED, seams, front, honeycomb)
        + solid(peak, RED, depth=6)
    )


def _face(mood):
    return (
        _EYES.draw(mood)
        + flush(mood, 56, 68)
        + place(-16, 60, mouth(mood))
        + nose(-19, 38, COAL, 1.05)
    )


def _honey_pot():
    pot = "M-30 -34H30Q54 -10 46 20Q40 44 0 44Q-40 44 -46 20Q-54 -10 -30 -34Z"
    honey = "M-38 -38Q0 -54 38 -38Q42 -24 28 -22Q26 -6 16 -20Q4 -22 0 -8Q-8 12 -16 -10"
    honey += "Q-18 -22 -30 -22Q-44 -24 -38 -38Z"
    return (
        limb(BROWN, (6, -36, 5), (26, -74, 5))
        + ball(27, -76, 10, BROWN)
        + solid(pot, CLAY, line("M-50 10Q0 28 50 10", CREAM.base, 9))
        + solid(honey, YELLOW, depth=4, outline=5)
    )


def _body():
    torso = "M-66 24H66C92 70 104 140 88 180Q70 214 0 214Q-70 214 -88 180C-104 140 -92 70 -66 24Z"
    overalls = "M-54 84H40L46 128Q80 134 110 126V230H-110V126Q-80 134 -60 128Z"
    strap = inked("M28 92L40 20H62L46 92Z", BLUE.shade, 4)
    strap += inked(box(37, 90, 22, 16, 4), WHITE.shade, 4)
    pocket = inked("M-32 122H18V146Q-7 168 -32 146Z", BLUE.light, 4)
    patch = place(54, 178, inked(box(0, 0, 28, 24, 4), PINK.base, 3), turn=12)
    clothes = solid(overalls, BLUE, outline=5) + flat(ellipse(10, 232, 130, 34), BLUE.shade)
    return (
        limb(SLATE, (70, 186, 14), (108, 204, 20), (140, 196, 5))
        + standing(BLUE, shoe(BROWN, CREAM.base), girth=29)
        + limb(SLATE, (-64, 70, 26), (-118, 104, 24), (-156, 80, 20))
        + place(-164, 60, thumbs_up(COAL), scale=1.15, turn=-8)
        + solid(torso, SLATE, clothes, place(-7, 0, mirrored(strap)), pocket, patch)
        + limb(SLATE, (72, 66, 25), (126, 96, 24), (150, 140, 20))
        + place(112, 132, _honey_pot(), turn=8)
        + place(144, 160, fist(COAL), turn=-100, scale=0.9)
    )


FIGURE = Figure(_body(), _head(), _face, tilt=4)
