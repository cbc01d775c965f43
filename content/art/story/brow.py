"""The brow of a hill in Ostrevant, where the road is wide enough for the whole pack.

The origin is the middle of the road on the skyline.
"""

from art.brushes import clipped, flat, line, mirrored, place
from art.palette import CREAM, GREEN, LIME, NAVY, ORANGE, PAPER, PINK, RED, SKY, SLATE, TEAL
from art.scenery import country, heavens, plants, vista
from art.scenery.pen import mix
from art.shapes import circle, ellipse, polygon, polyline
from art.story import effects

_GROUND = ellipse(0, 1500, 3400, 1500)
_VANISHING_Y = -330
_BANDS = (0, 30, 70, 125, 200, 300, 430, 600, 820)
_TREES = plants.tree(GREEN, RED), plants.tree(PINK), plants.tree(GREEN, ORANGE)


def _point(across, y):
    """Where the line lies at height y that is `across` from the middle on the skyline."""
    return across * (1 - y / _VANISHING_Y), y


def _strip(left, right, colour, top=0, bottom=_BANDS[-1]):
    corners = (left, top), (right, top), (right, bottom), (left, bottom)
    return flat(polygon([_point(*corner) for corner in corners]), colour)


def _road():
    dashes = list(zip(_BANDS, _BANDS[1:]))[::2]
    tarmac = mix(SLATE.base, SLATE.light, 0.2)
    streaks = "".join(
        polyline([_point(across, top), _point(across, top * 1.6 + 60)])
        for across, top in ((50, 90), (180, 200), (250, 60), (400, 150), (450, 40))
    )
    return mirrored(
        *(_strip(0, 2000, LIME.shade, *ends) for ends in dashes),
        _strip(-1, 620, CREAM.shade),
        _strip(-2, 570, PAPER),
        *(_strip(0, 570, RED.base, *ends) for ends in dashes),
        _strip(-3, 530, tarmac),
        *(_strip(x - 4, x + 4, SLATE.light, *ends) for x in (106, 318) for ends in dashes[:3]),
        line(streaks, SLATE.light, 5, 0.5),
    )


def _land():
    far = (
        vista.hills(TEAL.light, 560, 500, 580, 540, 600, 520, 570, 510, 540)
        + vista.hills(GREEN.light, 600, 640, 610, 660, 660, 640, 600, 620)
        + vista.skyline(4, 20, 730, 0.42, *_TREES)
    )
    return (
        place(-vista.WIDTH / 2, -vista.HORIZON, far)
        + place(-960, 70, country.cottage(CREAM, RED), scale=0.8)
        + place(1010, 80, country.windmill(), scale=0.7)
        + flat(_GROUND, LIME.base)
        + clipped(_GROUND, _road())
    )


def day(sun_y):
    """Sunbeams spread from `sun_y` over the sky."""
    clouds = ((-880, -260, 1.1), (-470, -420, 0.8), (380, -330, 0.9), (930, -560, 1.2))
    return (
        flat(circle(0, 0, 2 * vista.WIDTH), SKY.shade)
        + place(0, sun_y, effects.glow(1000, SKY.light), effects.rays(PAPER, 0.2))
        + "".join(place(x, y, heavens.cloud(), scale=size) for x, y, size in clouds)
        + _land()
    )


def night():
    dark = circle(0, 0, 2 * vista.WIDTH)
    return (
        flat(dark, NAVY.light)
        + _land()
        + flat(dark, NAVY.shade, 0.55)
        + place(-vista.WIDTH / 2, -vista.HORIZON, heavens.stars(3))
    )
