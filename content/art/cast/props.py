"""Things that more than one character holds or gives off."""

from art.brushes import inked, place
from art.palette import YELLOW
from art.shapes import star


def sparkle(x, y, size, colour=YELLOW.base):
    return place(x, y, inked(star(0, 0, size, size * 0.36, 4, size / 7), colour, 4))
