"""The patterns and corner pieces behind the screens, and the main menu's scenery."""

from art.brushes import flat, line, place, solid
from art.canvas import Picture, canvas, centred
from art.cast import Mood, portrait
from art.interface import icons, logo
from art.interface.kit import chequers, screw
from art.palette import COAL, INK, NAVY, PAPER, YELLOW
from art.shapes import box, circle, polar, polygon, star

SCREEN_WIDTH, SCREEN_HEIGHT = 2208, 1242
STRIP_WIDTH = SCREEN_WIDTH // 8


def wallpaper_strip():
    """Faint magnets and stars, to lie side by side over any colour."""
    left, right, pitch = STRIP_WIDTH / 4, STRIP_WIDTH * 3 / 4, SCREEN_HEIGHT / 9
    motifs = []
    for row in range(9):
        y = (row + 0.5) * pitch
        magnet_x, star_x, turn = (left, right, 25) if row % 2 else (right, left, -25)
        motifs.append(place(magnet_x, y, flat(icons.HORSESHOE, PAPER), scale=0.34, turn=turn))
        motifs.append(flat(star(star_x, y, 20, 10, rounding=3), PAPER))
    return place(0, 0, *motifs, opacity=0.11)


def _corner():
    """The top left one. Gold at hue 0, sky blue at about 150."""
    plate = polygon([(-40, -40), (196, -40), (150, 22), (62, 62), (22, 150), (-40, 196)], 26)
    return canvas(190, 190, solid(plate, YELLOW, outline=8), screw(30, 30, 15))


def _stars(opacity):
    """A tile whose sides are a power of two, as repeating textures need."""
    big = star(64, 64, 26, 13, rounding=4) + star(192, 192, 26, 13, rounding=4)
    small = circle(192, 64, 7) + circle(64, 192, 7)
    sky = flat(box(128, 128, 256, 256), NAVY.base) + flat(big + small, NAVY.light, 0.55)
    return canvas(256, 256, place(0, 0, sky, opacity=opacity))


def sunburst(radius, colour, opacity):
    """Rays that fade towards their ends."""
    rays = "".join(
        polygon([(0, 0), polar(radius, a - 5), polar(radius, a + 5)]) for a in range(0, 360, 20)
    )
    name = f"rays{radius}{colour[1:]}"
    return (
        f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{radius}">'
        f'<stop offset="0.3" stop-color="{colour}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
    ) + flat(rays, f"url(#{name})", opacity)


def _menu_road():
    """The strip of track that the menu's row of buttons is parked on."""
    middle = SCREEN_WIDTH / 2
    dashes = "".join(box(x, 196, 110, 16, 8) for x in range(0, SCREEN_WIDTH + 1, 184))
    return canvas(
        SCREEN_WIDTH,
        330,
        flat(box(middle, 200, SCREEN_WIDTH, 280), COAL.shade),
        flat(dashes, YELLOW.base, 0.6),
        chequers(middle, 36, 74, 2, 30),
        line(f"M0 5H{SCREEN_WIDTH}M0 67H{SCREEN_WIDTH}", INK, 8),
    )


def _onlookers(*names):
    """Drivers who wait at the main menu's starting line, looking left. The last is in front."""
    left, right, front = (portrait(name, Mood.HAPPY) for name in names)
    return centred(
        720,
        640,
        place(-185, 56, left, scale=0.8),
        place(185, 56, right, scale=0.8),
        place(0, 72, front, scale=0.88),
    )


def outputs():
    strip = canvas(STRIP_WIDTH, SCREEN_HEIGHT, wallpaper_strip())
    yield Picture("backgrounds/wallpaper.png", strip)
    yield Picture("backgrounds/corner.png", _corner())
    yield Picture("backgrounds/result_tile.png", _stars(0.93))
    yield Picture("imgs/starry_block.png", _stars(1))
    yield Picture("backgrounds/sunburst.png", centred(600, 600, sunburst(300, PAPER, 0.3)))
    yield Picture("backgrounds/menu_road.png", _menu_road())
    yield Picture("backgrounds/menu_left.png", _onlookers("Quillet", "Pelko", "Bolvane"))
    yield Picture("backgrounds/menu_right.png", _onlookers("Taveri", "Kestra", "Varno"))
    yield Picture("backgrounds/logo.png", centred(1340, 560, logo()))
