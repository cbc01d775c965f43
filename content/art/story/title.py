"""The title picture, for three shapes of screen.

The game lays its links over the top right, and the start caption and the credits over the middle
of the bottom quarter, so only sky and road lie there.
"""

from art.brushes import line, mirrored, place
from art.canvas import Picture
from art.cast.face import Mood
from art.interface import icons, logo
from art.palette import BLUE, PAPER, RED
from art.scenery.vista import HEIGHT, WIDTH
from art.story import brow, effects, full_screen, lodestone, racers

_ASPECTS = {"4s": 3 / 2, "6s": 16 / 9, "pad": 4 / 3}

# Back to front: driver, face, place relative to the leader, scale, lean.
_PACK = (
    ("Kestra", Mood.NEUTRAL, -335, -178, 0.5, -5),
    ("Vostrel", Mood.HAPPY, 345, -178, 0.5, 8),
    ("Quillet", Mood.HAPPY, -800, -10, 0.54, -11),
    ("Pelko", Mood.HAPPY, 830, 20, 0.54, 10),
    ("Varno", Mood.ANGRY, -520, 30, 0.7, -9),
    ("Taveri", Mood.HAPPY, 540, 30, 0.7, 11),
    ("Bolvane", Mood.HAPPY, 0, 0, 1.04, -5),
)


def _magnet(paint):
    sparks = mirrored(effects.lightning((70, -104), (44, -250), 0.7))
    return sparks + place(0, -10, line(icons.HORSESHOE, PAPER, 24)) + icons.horseshoe(paint)


def _title(height):
    spare = height - HEIGHT
    middle, road = WIDTH / 2, height * 0.715
    scene = (
        place(0, -190, brow.day(sun_y=-100)),
        place(0, -250, effects.speed_lines(800, opacity=0.5)),
        racers.pack(_PACK),
    )
    return full_screen(
        height,
        place(middle, road, *scene, scale=1 + spare / 5000),
        place(2030, 338 + spare * 0.4, lodestone.getaway(), scale=0.46 + spare / 2400, turn=6),
        place(170, height - 160, _magnet(BLUE), scale=1.25, turn=62),
        place(WIDTH - 170, height - 160, _magnet(RED), scale=1.25, turn=-62),
        place(480, 212 + spare * 0.3, logo(), scale=0.69, turn=-5),
    )


def outputs():
    for name, aspect in _ASPECTS.items():
        yield Picture(f"backgrounds/start_menu_{name}.jpg", _title(WIDTH / aspect))
