"""The credits screen, as one picture."""

from art.brushes import flat, lettering, line, place
from art.canvas import Picture, canvas
from art.interface import logo
from art.interface.backdrops import SCREEN_HEIGHT, SCREEN_WIDTH, STRIP_WIDTH, wallpaper_strip
from art.interface.kit import board
from art.palette import NAVY, PAPER, SKY, TEAL, YELLOW
from art.shapes import box

_LIBRARIES = [
    ("Window and audio", "SDL2, SDL2_image, SDL2_mixer"),
    ("Drawing", "OpenGL ES 2, GLM"),
    ("Physics", "Chipmunk2D"),
    ("Text", "FreeType, libunibreak, fmt"),
    ("Data", "SQLite, libplist, RapidJSON"),
    ("Tools", "CLI11, GoogleTest, Google Benchmark"),
]
_MATERIALS = [
    ("Font", "Noto Sans CJK"),
    ("Soundfont", "TimGM6mb"),
    ("Pictures baked with", "librsvg, Pillow"),
    ("Sound baked with", "abcMIDI, FluidSynth, SoX, LAME"),
]
_ROW_PITCH = 68


def _section(top, heading, rows):
    text = [
        lettering(heading, 0, top, 54, YELLOW.base, outline=0),
        line(f"M-560 {top + 48}H560", NAVY.light, 4),
    ]
    for row, (job, names) in enumerate(rows):
        y = top + 100 + row * _ROW_PITCH
        text.append(lettering(job, -215, y, 36, SKY.base, outline=0, anchor="end"))
        text.append(lettering(names, -180, y, 38, PAPER, outline=0, anchor="start"))
    return "".join(text)


def _credits():
    thanks = _section(-440, "Built with", _LIBRARIES) + _section(110, "Art and sound", _MATERIALS)
    return canvas(
        SCREEN_WIDTH,
        SCREEN_HEIGHT,
        flat(box(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, SCREEN_WIDTH, SCREEN_HEIGHT), TEAL.shade),
        *(place(x, 0, wallpaper_strip()) for x in range(0, SCREEN_WIDTH, STRIP_WIDTH)),
        place(440, 350, logo(), scale=0.56),
        lettering("Made by", 440, 555, 40, YELLOW.base),
        lettering("the Lodestone Rally developers", 440, 620, 42),
        lettering("The maker's page", 440, 750, 38, YELLOW.base),
        lettering("The music's page", 440, 980, 38, YELLOW.base),
        place(1490, SCREEN_HEIGHT / 2, board(1300, 1120, thanks)),
    )


def outputs():
    yield Picture("backgrounds/credits.jpg", _credits())
