"""The characters: portraits, their signs and shadows, and those who pass along the road."""

from art.cast import bolvane, kestra, morvo, pelko, quillet, taveri, varno, vostrel, zendo
from art.cast.face import Mood

PORTRAIT_SIZE = (425, 560)
DRIVERS = {
    "Bolvane": bolvane.FIGURE,
    "Varno": varno.FIGURE,
    "Quillet": quillet.FIGURE,
    "Pelko": pelko.FIGURE,
    "Taveri": taveri.FIGURE,
    "Vostrel": vostrel.FIGURE,
    "Kestra": kestra.FIGURE,
}
FIGURES = {**DRIVERS, "Morvo": morvo.FIGURE, "Zendo": zendo.FIGURE}


def portrait(name, face=Mood.NEUTRAL):
    """The whole figure, 425 x 560 around the origin, looking left. `face` is a `Mood` or 1-5."""
    return FIGURES[name].whole(Mood(face))


def head(name, face=Mood.NEUTRAL):
    """The head alone, upright and about 270 wide, with the eyes at the height of the origin."""
    figure = FIGURES[name]
    return figure.head + figure.face(Mood(face))
