"""Vostrel the bat: every entrance is a first night, with the cape flung wide."""

from art.brushes import flat, inked, line, mirrored, place, solid
from art.cast.face import FANGS, SMIRK, Eyes, Mood, flush, mouth, nose
from art.cast.figure import Figure, ball, fist, limb, open_hand, shoe, standing
from art.palette import COAL, INK, LIME, NAVY, PAPER, PINK, PLUM, PURPLE, RED, WHITE, YELLOW, Paint
from art.shapes import circle, ellipse

_FUR = Paint(PLUM.light, PLUM.base, PINK.shade)
_EYES = Eyes(YELLOW.base, PURPLE.shade, gap=46, size=1.02, droop=0.38, frown=5, brow_weight=4)


def _head():
    skull = (
        "M0 -98C64 -98 106 -56 110 4L132 30L110 40C96 84 40 108 -10 110"
        "C-56 108 -98 84 -110 40L-130 28L-110 4C-106 -56 -64 -98 0 -98Z"
    )
    inner_ear = flat("M66 -70Q84 -140 138 -176Q148 -96 102 -40Z", PINK.base)
    inner_ear += line("M96 -84l26 -8M104 -110l22 -8", PINK.shade, 5)
    ear = solid("M34 -84Q66 -168 154 -204Q178 -90 102 -14Z", PLUM, inner_ear, depth=6)
    hair = "M-120 -20Q-92 -92 -48 -74Q-24 -66 -14 -40Q0 -68 30 -74Q86 -88 120 -14V-110H-120Z"
    quiff = "M-40 -88C-50 -126 -10 -150 30 -138Q4 -130 10 -114Q26 -122 42 -112Q26 -104 26 -88Z"
    return (
        mirrored(ear)
        + inked(quiff, PLUM.shade)
        + solid(skull, _FUR, flat(hair, PLUM.shade), line("M-30 -84Q0 -92 28 -84", PLUM.light, 5))
    )


def _face(mood):
    fangs = {
        Mood.NEUTRAL: place(3, 7, FANGS, turn=-12, scale=0.9),
        Mood.HAPPY: place(0, -2, FANGS),
        Mood.ANGRY: place(0, -2, FANGS, scale=1.2),
    }.get(mood, place(0, 2, FANGS, scale=0.62))
    return (
        place(0, 4, _EYES.draw(mood))
        + flush(mood, 50, 68)
        + place(-15, 60, mouth(mood, SMIRK), fangs)
        + nose(-17, 42, PINK, 0.62)
    )


def _grapes():
    berries = ((0, 74), (-12, 54), (12, 54), (-22, 32), (22, 32), (0, 32))
    return (
        line("M0 -6V24")
        + "".join(ball(x, y, 14, PURPLE) + flat(circle(x - 4, y - 4, 3), PAPER) for x, y in berries)
        + inked("M0 18Q16 -4 36 12Q20 28 0 18Z", LIME.base, 4)
    )


def _body():
    cape = (
        "M0 40L-170 26Q-206 90 -202 176Q-168 160 -146 216Q-108 190 -76 242Q0 216 76 244"
        "Q108 200 150 228Q166 180 202 190Q200 120 150 80L60 40Z"
    )
    folds = line("M-60 70L-200 174M-50 80L-146 214M50 80L150 226M70 70L200 188", RED.shade, 5)
    collar = solid("M30 62L150 -6Q142 56 70 84Z", RED, depth=6)
    torso = "M-46 40H46Q66 110 48 196L-4 184L-52 196Q-66 110 -46 40Z"
    shirt = inked("M-32 40H22L-6 160Z", WHITE.base, 4)
    frills = ((102, 12), (86, 18), (68, 24))
    ruff = "".join(inked(ellipse(-6, y, radius, 13), PAPER, 4) for y, radius in frills)
    return (
        solid(cape, RED, folds, line(cape, INK, 22), line(cape, NAVY.shade, 16))
        + mirrored(collar)
        + standing(NAVY, shoe(COAL, PURPLE.base), stance=34, girth=17)
        + limb(NAVY, (-44, 84, 18), (-108, 84, 16), (-156, 48, 14))
        + place(-170, 28, open_hand(WHITE), turn=-36)
        + limb(NAVY, (44, 88, 18), (90, 124, 16), (130, 108, 14))
        + solid(torso, NAVY, shirt, flat(circle(-6, 170, 5), YELLOW.base))
        + ruff
        + ball(-6, 62, 11, YELLOW, flat(circle(-6, 62, 5), RED.base))
        + place(148, 112, _grapes())
        + place(142, 102, fist(WHITE), turn=70, scale=0.75)
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(2, -56), tilt=5)
