"""Kestra the rhino, arms folded, and Qvo, the bird on her hard hat who does the talking."""

from art.brushes import flat, inked, line, mirrored, place, solid
from art.cast.face import Eyes, flush, mouth
from art.cast.figure import Figure, fist, shoe, standing
from art.palette import BROWN, CREAM, INK, NAVY, ORANGE, PAPER, PINK, RED, SLATE, STEEL, TEAL
from art.palette import WHITE, YELLOW
from art.shapes import box, circle, ellipse

_EYES = Eyes(TEAL.base, STEEL.shade, gap=42, size=0.82, droop=0.4, lashes=True, brow_weight=4)


def _qvo():
    """Stands on the origin, in full song."""
    belly = flat(ellipse(-10, -18, 20, 16), CREAM.base)
    return (
        line("M-8 -12V2M8 -12V2", width=5)
        + inked("M20 -28L54 -50L50 -34L60 -26L24 -16Z", RED.shade, 5)
        + inked("M-6 -60Q-10 -80 4 -80L4 -70Q16 -78 20 -68L8 -58Z", RED.base, 5)
        + inked("M-24 -48L-50 -48L-30 -38L-44 -28L-22 -28Z", YELLOW.base, 4)
        + solid(ellipse(0, -36, 30, 28), RED, belly, depth=5, outline=5)
        + inked("M4 -34Q20 -42 28 -30Q16 -16 4 -34Z", RED.shade, 4)
        + inked(circle(-11, -45, 9), PAPER, 3)
        + flat(circle(-13, -45, 5), INK)
    )


def _head():
    skull = (
        "M4 -100C74 -100 112 -56 116 6C122 76 60 116 -30 116C-110 116 -150 92 -146 52"
        "Q-144 20 -104 4C-104 -60 -66 -100 4 -100Z"
    )
    muzzle = flat(ellipse(-56, 74, 104, 54), STEEL.light, 0.6)
    ear = "M88 -56Q96 -112 150 -116Q160 -60 106 -34Z"
    ear = solid(ear, STEEL, flat("M106 -56Q112 -94 138 -100Q140 -68 106 -56Z", PINK.base), depth=5)
    ridge = inked("M-30 -170H6L0 -84H-36Z", YELLOW.light, 4)
    shell = solid("M-96 -76C-100 -180 104 -180 102 -72Z", YELLOW, ridge)
    brim = "M-122 -78Q0 -106 118 -76Q126 -62 110 -60Q0 -80 -114 -62Q-130 -64 -122 -78Z"
    return (
        place(4, 0, mirrored(ear))
        + solid(skull, STEEL, muzzle, line("M84 52q6 14 -2 30", STEEL.shade, 4))
        + flat(ellipse(-120, 62, 6, 9), SLATE.shade)
        + flat(ellipse(-72, 62, 8, 9), SLATE.shade)
        + shell
        + solid(brim, YELLOW, depth=4)
        + place(44, -146, _qvo(), turn=12, scale=0.9)
    )


def _face(mood):
    horn = "M-132 36C-158 4 -164 -36 -150 -74C-132 -30 -98 -6 -68 18Q-86 50 -132 36Z"
    return (
        place(22, -14, _EYES.draw(mood))
        + place(12, -12, flush(mood, 40, 62))
        + place(-20, 68, mouth(mood, "M-44 18Q0 26 34 8M30 3q7 2 9 9"))
        + solid(horn, CREAM, depth=6)
    )


def _body():
    torso = "M-84 26H84C124 70 118 160 96 200Q0 226 -96 200C-118 160 -124 70 -84 26Z"
    vest = (
        inked("M-36 20H22L-6 96Z", WHITE.base, 4)
        + line("M-62 20V180M52 20V180", YELLOW.light, 16)
        + inked("M-130 176Q0 196 130 176V230H-130Z", NAVY.base, 5)
        + inked(box(-6, 194, 34, 22, 6), STEEL.light, 4)
    )
    arm = "M84 60H134C160 110 160 160 112 168Q40 176 -50 142L-44 106Q30 122 84 114Z"
    arm = solid(arm, STEEL, line("M84 114l14 8", width=5), depth=8)
    return (
        standing(NAVY, shoe(BROWN, YELLOW.base), stance=58, girth=36)
        + solid(torso, ORANGE, vest)
        + place(0, 0, arm, flip=True)
        + place(0, 4, arm, place(-58, 118, fist(STEEL), turn=-70, scale=1.1, flip=True))
        + mirrored(solid("M72 44Q124 22 146 84Q112 104 78 92Z", WHITE, depth=6))
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(6, -54))
