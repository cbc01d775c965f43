"""The title picture, for three shapes of screen.

The game lays its links over the top right, and the start caption and the credits over the middle
of the bottom quarter, so only sky and road lie there.
"""

from art import scenery
from art.brushes import place
from art.canvas import Picture
from art.cast.face import Mood
from art.interface import icons, logo
from art.palette import BLUE, PAPER, RED
from art.scenery.vista import HEIGHT, WIDTH
from art.story import effects, full_screen, lodestone, racers

_ASPECTS = {"4s": 3 / 2, "6s": 16 / 9, "pad": 4 / 3}

# Back to front: driver, face, place relative to the leader, scale, lean.
_PACK = (
    ("Kestra", Mood.NEUTRAL, -270, -190, 0.46, -3),
    ("Vostrel", Mood.HAPPY, 290, -190, 0.48, 6),
    ("Quillet", Mood.HAPPY, -700, -110, 0.56, -9),
    ("Pelko", Mood.HAPPY, 700, -90, 0.56, 9),
    ("Varno", Mood.ANGRY, -450, -10, 0.72, -8),
    ("Taveri", Mood.HAPPY, 460, -10, 0.72, 10),
    ("Bolvane", Mood.HAPPY, 0, 0, 1.04, -5),
)


def _magnet(paint, side):
    sparks = effects.lightning((-70, -110), (-50, -260), 11, 3)
    sparks += effects.lightning((70, -110), (50, -260), 11, 3)
    magnet = effects.glow(190, PAPER) + sparks + icons.horseshoe(paint)
    return place(0, 0, magnet, scale=1.4, turn=-side * 66)


def _title(height):
    spare = height - HEIGHT
    middle, road = WIDTH / 2, height * 0.735
    zoom = 1.22 * height / HEIGHT
    return full_screen(
        height,
        place(middle * (1 - zoom), height - HEIGHT * zoom, scenery.backdrop("Ostrevant"), scale=zoom),
        place(middle, road - 280, effects.rays(PAPER, 0.16), effects.speed_lines(760, opacity=0.5)),
        place(1980, 370 + spare * 0.3, lodestone.getaway(), scale=0.56 + spare / 4000, turn=6),
        place(middle, road, racers.pack(_PACK), scale=1 + spare / 4000),
        place(180, height - 190, _magnet(BLUE, -1)),
        place(WIDTH - 180, height - 190, _magnet(RED, 1)),
        place(500, 230 + spare * 0.2, logo(), scale=0.72, turn=-5),
    )


def outputs():
    for name, aspect in _ASPECTS.items():
        yield Picture(f"backgrounds/start_menu_{name}.jpg", _title(WIDTH / aspect))
