"""Pelko the walrus: round and jolly, waving a flipper and dangling his lunch."""

from art.brushes import flat, inked, line, mirrored, place, solid
from art.cast.face import Eyes, Mood, flush, mouth, nose
from art.cast.figure import Figure, limb
from art.palette import BARK, BLUE, CLAY, CREAM, INK, PAPER, SKY, TEAL, WHITE
from art.shapes import circle, ellipse, star

_EYES = Eyes(BLUE.light, CLAY.shade, brow=CREAM.base, gap=44, size=0.84, brow_weight=9)


def _head():
    skull = "M0 -108C70 -108 104 -60 116 0C146 70 90 116 -4 116C-96 116 -144 70 -116 0"
    skull += "C-104 -60 -70 -108 0 -108Z"
    ribs = line("".join(f"M{x} -20V14" for x in range(-48, 49, 16)), WHITE.shade, 4)
    turn_up = "M-60 -16Q0 -30 60 -16Q68 -2 60 10Q0 -2 -60 10Q-68 -2 -60 -16Z"
    hat = (
        solid(star(8, -72, 27, 21, 9, 5), WHITE, depth=5)
        + solid("M-52 -8C-52 -74 52 -74 52 -8Z", TEAL, depth=7)
        + solid(turn_up, WHITE, ribs, depth=3)
    )
    return solid(skull, CLAY) + place(22, -98, hat, turn=14)


def _face(mood):
    lift = {Mood.HAPPY: -9, Mood.SURPRISED: -14, Mood.WORRIED: 9}.get(mood, 0)
    whiskers = "M0 -14C30 -34 78 -16 84 28Q74 26 68 22Q66 36 54 38L46 30Q36 42 24 36Q6 32 0 16Z"
    pores = "".join(flat(circle(x, y, 3), CLAY.shade) for x, y in ((30, 4), (48, 2), (42, 17)))
    moustache = place(0, 0, solid(whiskers, CREAM, pores, depth=5, outline=5), turn=lift)
    tusk = solid("M34 16Q32 80 46 116Q66 74 60 14Z", CREAM._replace(base=PAPER), depth=5, outline=5)
    return (
        place(0, -22, _EYES.draw(mood), flush(mood, 30, 78))
        + place(-16, 62, mouth(mood, "M-22 10Q0 30 22 10"), scale=(0.95, 1.15))
        + place(-16, 30, mirrored(tusk, moustache))
        + nose(-17, 16, BARK)
    )


def _fish():
    """Hangs by its tail from the origin."""
    belly = flat(ellipse(-20, 70, 18, 50), WHITE.base)
    return (
        solid("M0 22L-24 -14Q0 -4 24 -14Z", BLUE, depth=3, outline=5)
        + solid("M0 12C36 40 34 96 0 116C-34 96 -36 40 0 12Z", SKY, belly, depth=6, outline=5)
        + line("M-20 78Q0 66 22 78M-4 44q6 -7 12 0M0 58q6 -7 12 0", BLUE.shade, 4)
        + inked(circle(5, 91, 8), PAPER, 3)
        + flat(circle(4, 92, 4), INK)
    )


def _body():
    torso = "M-96 10H96C140 70 156 150 130 206Q104 256 0 256"
    torso += "Q-104 256 -130 206C-156 150 -140 70 -96 10Z"
    stripes = "".join(line(f"M-160 {y}Q0 {y + 50} 160 {y}", WHITE.base, 19) for y in (56, 98, 140))
    belly = solid("M-170 176Q0 230 170 176V270H-170Z", CLAY) + line("M-16 226q6 7 13 0", width=4)
    cuff = solid(circle(-96, 100, 66), TEAL, depth=4, outline=5)
    sleeve = solid(circle(90, 62, 62), TEAL, depth=4, outline=5)
    foot = "M30 240Q70 220 118 238Q150 254 140 270H50Q24 264 30 240Z"
    foot = solid(foot, CLAY, depth=5) + line("M100 252l10 16M118 250l10 16", width=4)
    return (
        limb(CLAY, (-106, 92, 28), (-158, 46, 31), (-178, -14, 20), markings=cuff)
        + line("M-188 -30l6 24M-172 -32l5 22", width=4)
        + solid(torso, TEAL, stripes, belly, depth=14)
        + mirrored(foot)
        + place(178, 122, _fish(), scale=1.1)
        + limb(CLAY, (98, 80, 28), (130, 134, 24), (186, 146, 13), markings=sleeve)
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(4, -62), tilt=6)
