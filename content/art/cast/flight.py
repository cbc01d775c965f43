"""What the characters who fly up the roadside have in common."""

import math

from art.brushes import flat, mirrored, place, solid
from art.canvas import Sheet, centred
from art.shapes import ellipse

_FRAMES = 4
_SIZE = 280
_DRAWN_SCALE = 0.62  # they are drawn as large as portraits, whose eyes and hands they share


def flight_sheet(name, draw):
    """A looping flight. `draw` takes the phase of the wing beat, in radians."""
    frames = {}
    for i in range(_FRAMES):
        phase = 2 * math.pi * i / _FRAMES
        figure = place(0, 5 * math.sin(phase), draw(phase), scale=_DRAWN_SCALE)
        frames[f"{name}_{i + 1}.png"] = centred(_SIZE, _SIZE, figure)
    return Sheet(f"cast/{name}.plist", frames)


def wings(phase, y, paint, tips, patch):
    """A pair of feathered wings with their shoulders at height y."""
    wing = (
        "M0 -24C40 -66 110 -66 168 -40Q166 -16 138 -14Q146 12 112 12Q114 38 80 32Q72 56 44 42"
        "Q20 52 0 30Z"
    )
    markings = flat(ellipse(176, 0, 76, 90), tips) + flat(ellipse(36, -22, 52, 32), patch)
    turn = -6 - 30 * math.sin(phase)
    fold = 1 - 0.16 * math.cos(phase)
    return mirrored(place(44, y, solid(wing, paint, markings, depth=7), turn=turn, scale=(1, fold)))
