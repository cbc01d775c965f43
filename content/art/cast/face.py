"""Eyes, brows and mouths in every mood. Faces are turned a little to the left."""

from enum import IntEnum
from typing import NamedTuple

from art.brushes import clipped, flat, inked, line, mirrored, place, solid
from art.cast.figure import taper
from art.palette import INK, PAPER, PINK, PLUM, RED, SKY
from art.shapes import circle, ellipse

MIDLINE = -14
_EYE = ellipse(0, 0, 25, 30)


class Mood(IntEnum):
    """The value is the face number that conversations give."""

    NEUTRAL = 1
    HAPPY = 2
    ANGRY = 3
    WORRIED = 4
    SURPRISED = 5


class _Look(NamedTuple):
    """How a mood sets one eye. A positive slant lowers the end next to the nose."""

    lid: float  # the share of the eye that the lid covers
    lid_slant: float
    iris: float
    brow_height: float
    brow_slant: float
    brow_arch: float
    size: float = 1


_LOOKS = {
    Mood.NEUTRAL: _Look(0, 0, 18, 43, -4, 4),
    Mood.HAPPY: _Look(0, 0, 0, 40, -10, 6),
    Mood.ANGRY: _Look(0.36, 25, 13, 21, 27, -1),
    Mood.WORRIED: _Look(0.14, -24, 20, 39, -24, -4),
    Mood.SURPRISED: _Look(0, 0, 8, 50, -12, 8, 1.14),
}


class Eyes(NamedTuple):
    """One character's pair of eyes and brows."""

    iris: str
    lid: str
    brow: str = INK
    shut: str = INK  # the colour of closed eyes, which has to show on the fur
    gap: float = 47
    size: float = 1
    brow_weight: float = 5
    droop: float = 0  # how far the lids hang in the neutral face
    frown: float = 0  # the slant of lids and brows in the neutral face
    lashes: bool = False

    def draw(self, mood):
        return self.without_brows(mood) + self.brows(mood)

    def without_brows(self, mood):
        return self._pair(self._eye(mood, -1), self._eye(mood, 1))

    def brows(self, mood):
        look, weight = self._look(mood), self.brow_weight
        brow = taper((-21, 0, weight), (0, -look.brow_arch, weight), (23, 0, weight * 0.5))
        brow = place(0, -look.brow_height, flat(brow, self.brow), turn=-look.brow_slant)
        return self._pair(brow, brow)

    def _pair(self, near, far):
        """Both sides are drawn with the nose on their left."""
        foreshortened = (self.size * 0.9, self.size * 0.97)
        return place(MIDLINE + self.gap, 0, near, scale=self.size) + place(
            MIDLINE - self.gap, 0, far, scale=foreshortened, flip=True
        )

    def _look(self, mood):
        look = _LOOKS[mood]
        if mood != Mood.NEUTRAL:
            return look
        return look._replace(
            lid=self.droop,
            lid_slant=self.frown,
            brow_slant=look.brow_slant + self.frown * 1.4,
            brow_height=look.brow_height - max(self.frown, 0) * 0.7,
        )

    def _eye(self, mood, gaze):
        """`gaze` is the sign of the way the eye looks."""
        if mood == Mood.HAPPY:
            arc = taper((-21, 9, 3), (-12, -7, 5), (0, -12, 6), (13, -7, 5), (23, 9, 3))
            lashes = line("M18 -2l12 -8M22 6l12 -2", self.shut, 4) if self.lashes else ""
            return flat(arc, self.shut) + lashes
        look = self._look(mood)
        lashes = line("M18 -20l12 -10M23 -10l13 -6", width=5) if self.lashes else ""
        inside = self._iris(mood, look.iris, gaze) + self._lid(look)
        eye = flat(_EYE, PAPER) + clipped(_EYE, inside) + line(_EYE, width=5) + lashes
        return place(0, 0, eye, scale=look.size)

    def _iris(self, mood, radius, gaze):
        iris = (
            flat(ellipse(0, 0, 1, 1.2), INK)
            + clipped(ellipse(0, 0, 0.85, 1.05), flat(circle(0, 0.75, 1.05), self.iris))
            + flat(ellipse(0, -0.05, 0.56, 0.7), INK)
            + flat(circle(gaze * 0.35, -0.42, 0.36), PAPER)
            + flat(circle(-gaze * 0.38, 0.5, 0.17), PAPER)
        )
        tears = flat(ellipse(0, 31, 26, 13), SKY.base, 0.9) if mood == Mood.WORRIED else ""
        return place(gaze * 4 - 1, 2, iris, scale=radius) + tears

    def _lid(self, look):
        if not look.lid:
            return ""
        edge = look.lid * 60 - 30
        return place(0, edge, inked("M-50 0Q0 -4 50 0V-60H-50Z", self.lid), turn=-look.lid_slant)


SMILE = "M-28 0Q0 24 30 -2M26 -7q7 2 9 8"
SMIRK = "M-22 8Q8 18 32 -4M27 -9q8 2 10 9"
_OPEN_MOUTHS = {
    Mood.HAPPY: "M-34 -3Q0 7 36 -5Q38 38 0 39Q-33 38 -34 -3Z",
    Mood.ANGRY: "M-26 3Q0 -2 28 0Q40 14 36 30Q0 22 -33 30Q-38 16 -26 3Z",
    Mood.WORRIED: "M-25 24Q-20 3 0 4Q20 3 26 24Q22 31 12 25Q0 20 -11 25Q-21 31 -25 24Z",
    Mood.SURPRISED: ellipse(0, 19, 17, 21),
}
FANGS = mirrored(inked("M9 4L16 21L23 2Z", PAPER, 3))
BUCK_TEETH = inked("M-12 4V19Q0 23 12 19V4Z", PAPER, 4) + line("M0 5V19", width=3)


def mouth(mood, at_rest=SMILE):
    """A mouth that hangs from the origin; `at_rest` is its line in the neutral face."""
    if mood == Mood.NEUTRAL:
        return line(at_rest, width=5)
    shape = _OPEN_MOUTHS[mood]
    if mood == Mood.ANGRY:
        inside = flat(shape, PAPER) + line("M-40 16Q0 9 40 15M-16 0V30M1 0V30M18 0V30", width=3)
    else:
        inside = flat(shape, PLUM.shade) + flat(ellipse(4, 37, 21, 15), RED.light)
    return clipped(shape, inside) + line(shape, width=5)


def drop():
    return solid("M0 -20Q16 2 13 10Q9 20 0 20Q-9 20 -13 10Q-16 2 0 -20Z", SKY, depth=3, outline=4)


def flush(mood, y=42, gap=72):
    """Rosy cheeks, and what a strong feeling adds to them."""
    if mood == Mood.WORRIED:
        return place(MIDLINE + gap + 16, -22, drop(), turn=-8, scale=0.9)
    colour = RED.base if mood == Mood.ANGRY else PINK.base
    cheek = flat(ellipse(0, 0, 17, 10), colour, 0.55 if mood == Mood.NEUTRAL else 0.8)
    if mood in (Mood.HAPPY, Mood.ANGRY):
        cheek += line("M-8 4l4 -8M3 4l4 -8", RED.shade, 3)
    return place(MIDLINE + gap + 4, y, cheek) + place(MIDLINE - gap, y, cheek, scale=(0.75, 1))


def nose(x, y, paint, scale=1):
    shape = "M-21 -8Q0 -18 21 -8Q22 8 0 15Q-22 8 -21 -8Z"
    shine = flat(ellipse(-6, -5, 8, 3.5), PAPER, 0.8)
    return place(x, y, solid(shape, paint, shine, depth=4, outline=5), scale=scale)
