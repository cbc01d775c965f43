"""Zendo the peacock: a conjurer who never doubts that all eyes are on him."""

from art.brushes import blurred, flat, inked, line, mirrored, place, solid, tube
from art.canvas import Sheet, centred
from art.cast.face import MIDLINE, Eyes, Mood, flush, mouth
from art.cast.figure import Figure, ball, fist, limb, open_hand
from art.cast.props import sparkle
from art.palette import BLUE, GREEN, NAVY, ORANGE, PAPER, PINK, PURPLE, SKY, TEAL, WHITE
from art.palette import YELLOW
from art.shapes import circle, ellipse, polar, star

_EYES = Eyes(PINK.shade, PURPLE.base, gap=43, size=0.95, droop=0.36, frown=10)

# The summoning: how far the tail is spread, the wand arm's angle, the face, the spell's reach.
_SUMMONING = (
    (0.55, -112, Mood.NEUTRAL, 0),
    (0.40, -135, Mood.ANGRY, 0),
    (0.70, -100, Mood.ANGRY, 0.3),
    (0.92, -84, Mood.NEUTRAL, 0.6),
    (1.05, -72, Mood.HAPPY, 0.85),
    (1.00, -76, Mood.HAPPY, 1),
)


def _plume(paint):
    spot = (
        flat(ellipse(0, -196, 24, 29), YELLOW.base)
        + flat(ellipse(0, -193, 17, 20), PURPLE.base)
        + flat(ellipse(0, -190, 9, 11), NAVY.shade)
        + flat(circle(-4, -196, 4), PAPER)
    )
    shape = "M0 0C-14 -80 -44 -150 -40 -196Q-34 -232 0 -246Q34 -232 40 -196C44 -150 14 -80 0 0Z"
    return solid(shape, paint, line("M0 -20V-170", paint.shade, 4), spot, depth=6)


def _tail(spread):
    """A fan that is taller than wide, so that it fills a portrait."""
    plumes = []
    for step in (5, -5, 3, -3, 1, -1, 4, -4, 2, -2, 0):
        angle = step * 20 * spread
        length = 1.36 - 0.55 * min(1, abs(angle) / 82) ** 0.9
        plume = _plume(GREEN if step % 2 else TEAL)
        plumes.append(place(0, 62, plume, turn=angle, scale=(min(1.05, length + 0.08), length)))
    return "".join(plumes)


def _head():
    skull = "M0 -98C62 -98 102 -54 104 6Q122 22 126 44Q112 48 100 44C86 90 40 108 -6 108"
    skull += "C-54 108 -90 88 -102 44Q-114 48 -126 42Q-120 20 -104 6C-102 -54 -62 -98 0 -98Z"
    mask = flat("M-2 -8Q30 -52 104 -44Q88 -24 88 4Q78 44 40 40Q12 36 -2 22Z", WHITE.base)
    crest = "".join(
        place(0, -84, line("M0 0V-54"), ball(0, -64, 14, PINK), turn=turn) for turn in (-30, 0, 30)
    )
    jewel = inked("M0 -84L13 -66L0 -48L-13 -66Z", YELLOW.base, 4)
    return crest + solid(skull, BLUE, place(MIDLINE, 0, mirrored(mask), jewel))


def _face(mood):
    beak = "M-38 10Q-4 -24 40 8Q10 14 -8 36Q-20 18 -38 10Z"
    if mood == Mood.NEUTRAL:
        jaw = inked("M-28 6Q-4 62 28 18L42 -4Z", ORANGE.base, 5)
    else:
        lower_beak = solid("M-36 2H38Q44 50 0 62Q-42 50 -36 2Z", ORANGE, depth=3, outline=5)
        jaw = lower_beak + place(0, 14, mouth(mood), scale=(0.74, 0.85))
    return (
        _EYES.draw(mood)
        + flush(mood, 52, 66)
        + place(-16, 42, jaw, place(0, -8, solid(beak, YELLOW, depth=5, outline=5)))
    )


def _wand_arm(angle):
    x, y = polar(96, angle, -46, 100)
    wand = tube("M0 42V-70", PINK.base, 7, 4)
    wand += solid(star(0, -84, 30, 15, 5, 4), YELLOW, depth=4)
    sleeve = limb(PURPLE, (-46, 100, 19), (*polar(56, angle - 16, -46, 100), 20), (x, y, 24))
    hand = place(*polar(22, angle + 20, x, y), wand, fist(WHITE), turn=-8 - (angle + 110) * 0.5)
    return sleeve + hand


def _body(spread=1, wand_angle=-116):
    robe = "M-44 50H44Q60 150 92 226Q0 254 -92 226Q-60 150 -44 50Z"
    trim = (
        inked("M-28 50H16L26 250H-40Z", TEAL.base, 4)
        + line("M-96 216Q0 244 96 216", YELLOW.base, 10)
        + inked("M-70 138Q0 152 70 138V158Q0 172 -70 158Z", YELLOW.base, 4)
        + flat(star(-56, 192, 11, 5) + star(50, 190, 13, 6), YELLOW.light)
    )
    ruff = solid(star(0, 0, 74, 54, 12, 9), WHITE, depth=6)
    return (
        _tail(spread)
        + mirrored(tube("M28 226L32 260M32 260L66 266M32 260L14 268", ORANGE.base, 9, 5))
        + _wand_arm(wand_angle)
        + limb(PURPLE, (46, 100, 19), (92, 142, 20), (132, 140, 25))
        + place(162, 130, open_hand(WHITE), turn=66, flip=True, scale=0.95)
        + solid(robe, PURPLE, trim)
        + ball(-7, 155, 14, PINK)
        + place(-3, 66, ruff, scale=(1.1, 0.55))
    )


FIGURE = Figure(_body(), _head(), _face, head_at=(0, -36), head_scale=0.94, tilt=6)


def _summoning(spread, wand_angle, mood, reach):
    colours = (YELLOW.base, PINK.base, SKY.base)
    halo = blurred(14, flat(circle(0, 0, 120 + 100 * reach), PURPLE.light, 0.7 * reach))
    sparks = "".join(
        sparkle(*polar(190 + 36 * reach, 36 * i + 50 * reach), 12 + 16 * reach, colours[i % 3])
        for i in range(10 if reach else 0)
    )
    figure = FIGURE._replace(body=_body(spread, wand_angle)).whole(mood)
    return centred(520, 520, halo, place(0, 0, figure, scale=0.82), sparks)


def outputs():
    frames = {f"zendo_{i}.png": _summoning(*pose) for i, pose in enumerate(_SUMMONING, 1)}
    yield Sheet("cast/zendo.plist", frames)
