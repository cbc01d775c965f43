"""Varno the boar: all temper, shaking one fist and gripping a chilli in the other."""

from art.brushes import flat, inked, line, mirrored, place, solid, tube
from art.cast.face import Eyes, flush, mouth
from art.cast.figure import Figure, fist, limb, shoe, standing
from art.palette import BROWN, COAL, CREAM, GREEN, INK, ORANGE, PINK, RED, STEEL
from art.palette import WHITE, YELLOW
from art.shapes import box, circle, ellipse

_EYES = Eyes(ORANGE.base, BROWN.shade, size=0.88, brow_weight=9, droop=0.2, frown=12)


def _head():
    skull = (
        "M0 -100C60 -100 100 -70 112 -14L134 4L122 14L142 40L124 46L130 72L108 72"
        "C80 108 40 116 -8 116C-56 116 -90 104 -108 72L-128 68L-120 46L-136 38L-118 14"
        "L-128 4L-110 -14C-100 -70 -60 -100 0 -100Z"
    )
    inner_ear = flat("M84 -70Q94 -104 122 -114Q124 -80 102 -54Z", PINK.shade)
    ear = solid("M56 -82Q80 -132 138 -132Q146 -72 104 -36Z", BROWN, inner_ear, depth=6)
    crest = (
        "M-18 -58C-70 -84 -70 -128 -48 -164Q-44 -144 -30 -136C-32 -170 -10 -196 22 -206"
        "Q8 -180 20 -156Q36 -180 68 -180Q48 -160 50 -134Q62 -142 80 -138C52 -116 44 -76 -18 -58Z"
    )
    core = "M-16 -70Q-44 -96 -32 -118L-16 -106Q-14 -140 0 -156L6 -120L28 -132Q22 -90 -16 -70Z"
    crest = solid(crest, ORANGE, flat(core, YELLOW.base), depth=7)
    jaw = flat(ellipse(-16, 84, 82, 52), BROWN.light)
    plaster = place(74, -56, inked(box(0, 0, 40, 16, 5), CREAM.base, 3), turn=48)
    return mirrored(ear) + solid(skull, BROWN, jaw, plaster) + crest


def _face(mood):
    tusk = solid("M40 50Q72 46 72 -4Q58 22 38 26Q32 40 40 50Z", CREAM, depth=4, outline=5)
    snout = "M0 -28C30 -28 46 -4 44 10Q40 26 0 26Q-40 26 -44 10C-46 -4 -30 -28 0 -28Z"
    nostrils = mirrored(flat(ellipse(15, 2, 7, 11), INK))
    return (
        place(0, -16, _EYES.draw(mood), flush(mood, 38, 82))
        + place(-16, 70, mouth(mood, "M-36 10Q0 22 38 6"), scale=(1.1, 0.95))
        + place(-16, 42, mirrored(tusk))
        + place(-22, 36, solid(snout, PINK, nostrils, depth=5))
    )


def _chilli():
    pod = limb(RED, (0, -22, 17), (4, -62, 16), (-6, -96, 9), (-24, -112, 3))
    return limb(GREEN, (0, 10, 6), (4, 34, 5), (14, 42, 4)) + pod


def _body():
    torso = "M-88 30H88C100 90 84 150 70 196Q0 214 -70 196C-84 150 -100 90 -88 30Z"
    shirt = inked("M-40 20H26L20 176H-34Z", WHITE.base, 5)
    bolt = flat("M0 84L-22 124H-8L-14 156L12 112H-3L8 84Z", ORANGE.base)
    belt = inked("M-90 170Q0 184 90 170V220H-90Z", COAL.shade, 5)
    buckle = inked(box(-7, 188, 38, 24, 7), YELLOW.base, 4)
    lapel = inked("M30 36L80 44L60 72L68 84L28 116Z", RED.shade, 4)
    lapel += flat(circle(56, 56, 4), STEEL.light) + line("M44 146l20 -8", STEEL.light, 5)
    cuff = line("M-190 64L-130 50", YELLOW.base, 9)
    return (
        tube("M72 192q40 16 46 -6c0 -20 -26 -12 -14 10q10 16 30 10", BROWN.base, 5, 4)
        + standing(COAL, shoe(RED, WHITE.base), stance=62)
        + limb(RED, (-80, 70, 29), (-140, 96, 27), (-166, 50, 22), markings=cuff)
        + place(-172, 18, fist(BROWN), scale=1.25, turn=-10)
        + limb(RED, (80, 68, 29), (120, 122, 26), (160, 128, 21))
        + solid(torso, RED, shirt, bolt, belt, buckle, place(-7, 0, mirrored(lapel)))
        + place(172, 120, _chilli(), fist(BROWN), turn=6, scale=1.1)
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(0, -64), tilt=-4)
