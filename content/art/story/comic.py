"""The pages of the opening comic. Each picture shows its page with one more panel filled in."""

from art.brushes import clipped, flat, line, place
from art.canvas import Picture
from art.interface import icons
from art.palette import CREAM, INK
from art.scenery.vista import HEIGHT, WIDTH
from art.shapes import box, polygon
from art.story import full_screen, panels

_LEFT, _TOP, _RIGHT, _BOTTOM = 36, 36, WIDTH - 36, HEIGHT - 36

# Each panel with the corners of its frame, clockwise from the top left.
_PAGES = (
    (
        (panels.good_times, [(_LEFT, _TOP), (1400, _TOP), (1320, _BOTTOM), (_LEFT, _BOTTOM)]),
        (panels.scheme, [(1430, _TOP), (_RIGHT, _TOP), (_RIGHT, 570), (1391, 610)]),
        (panels.theft, [(1389, 640), (_RIGHT, 600), (_RIGHT, _BOTTOM), (1350, _BOTTOM)]),
    ),
    (
        (panels.standstill, [(_LEFT, _TOP), (1260, _TOP), (1200, 606), (_LEFT, 606)]),
        (panels.outrage, [(1290, _TOP), (_RIGHT, _TOP), (_RIGHT, 606), (1230, 606)]),
        (panels.idea, [(_LEFT, 636), (850, 636), (910, _BOTTOM), (_LEFT, _BOTTOM)]),
        (panels.workshop, [(880, 636), (_RIGHT, 636), (_RIGHT, _BOTTOM), (940, _BOTTOM)]),
    ),
    (
        (panels.pull, [(_LEFT, _TOP), (940, _TOP), (901, 590), (_LEFT, 610)]),
        (panels.resolve, [(_LEFT, 640), (899, 620), (860, _BOTTOM), (_LEFT, _BOTTOM)]),
        (panels.chase, [(970, _TOP), (_RIGHT, _TOP), (_RIGHT, _BOTTOM), (890, _BOTTOM)]),
    ),
)


def _framed(corners, contents, colour):
    middle = [(min(values) + max(values)) / 2 for values in zip(*corners)]
    frame = polygon(corners, 16)
    return clipped(frame, place(*middle, contents)) + line(frame, colour, 11)


def _blank():
    """A panel that is still to come."""
    magnets = (
        place(x + y % 320 / 2, y, flat(icons.HORSESHOE, CREAM.base), scale=0.34, turn=x + y)
        for x in range(-800, 801, 160)
        for y in range(-640, 641, 160)
    )
    return flat(box(0, 0, WIDTH, HEIGHT), CREAM.shade) + "".join(magnets)


def outputs():
    paper = flat(box(WIDTH / 2, HEIGHT / 2, WIDTH, HEIGHT), CREAM.light)
    for number, page in enumerate(_PAGES, 1):
        drawn = [_framed(corners, draw(), INK) for draw, corners in page]
        blank = [_framed(corners, _blank(), CREAM.shade) for _, corners in page]
        for shown in range(1, len(page) + 1):
            drawing = full_screen(HEIGHT, paper, *drawn[:shown], *blank[shown:])
            yield Picture(f"manga/P{number}_{shown}.jpg", drawing)
