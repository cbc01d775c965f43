"""Ezzelby: an avenue through the city at night.

The race lays its own darkness over the road, so the road is drawn in lamplight.
"""

from art.brushes import flat, line, place
from art.palette import BLUE, CLAY, GREEN, NAVY, ORANGE, PINE, PINK, PLUM, PURPLE, RED, SLATE
from art.palette import STEEL, TEAL, YELLOW
from art.scenery import heavens, plants, rocks, town, track, vista
from art.scenery.pen import part, stroke, tinted
from art.shapes import box, polar

_ASPHALT, _WORN, _MARKING = "#666677", "#777788", "#ccccbb"
_PAVEMENT, _YARD, _JOINT = "#8888aa", "#555588", "#777799"
_KERB = (STEEL.base, SLATE.light)

_BLUE, _VIOLET, _BRICK, _JADE = (tinted(p, NAVY.base, 0.4) for p in (BLUE, PURPLE, CLAY, TEAL))
_LEAVES = tinted(GREEN, NAVY.base, 0.3)
_TREE = plants.tree(_LEAVES, YELLOW)
_HEDGE = plants.bush(_LEAVES, PINK.base)


def _lawn(height):
    return part(box(0, 0, 370, height, 40), PINE, depth=6)


def _firework(colour):
    rays = "".join(stroke(*polar(44, a), *polar(96, a)) for a in range(0, 360, 30))
    sparks = "".join(stroke(*polar(108, a), *polar(116, a)) for a in range(15, 360, 30))
    return line(rays, colour, 7) + line(sparks, YELLOW.light, 9)


def road():
    crossing = "".join(box(x, 1518, 62, 170, 6) for x in range(627, 1600, 106))
    ground = [
        track.strip(0, track.WIDTH, _YARD),
        track.joints(0, track.WIDTH, 24, NAVY.light),
        track.strip(track.LEFT, track.RIGHT, _ASPHALT),
        track.both_sides(
            track.strip(410, track.LEFT, _PAVEMENT),
            track.joints(412, track.LEFT - 4, 32, _JOINT),
            track.strip(472, 476, _JOINT),
            track.strip(402, 412, SLATE.light),
            track.strip(576, 583, "#bbaa66"),
        ),
        flat(crossing, _WORN),
        track.dashes(_MARKING),
        track.kerb(_KERB, SLATE.shade),
    ]
    litter = track.scatter(1, 3, track.LANES, rocks.pebbles(_WORN), rocks.crack(_WORN))
    lawns = [(200, 1120, _lawn(440)), (2008, 440, _lawn(480))]
    left = [
        (100, 330, town.tower(_VIOLET, 5)),
        (300, 390, town.tower(_BRICK, 4, 3)),
        (250, 730, town.shop(_BLUE, PINK)),
        (50, 760, _HEDGE),
        (90, 1050, _TREE),
        (230, 1220, town.fountain()),
        (320, 990, _HEDGE),
        (80, 1310, _HEDGE),
        (290, 1760, town.tower(_JADE, 4)),
        (80, 1820, town.tower(_BLUE, 5, 3)),
        (230, 2100, town.shop(PLUM, ORANGE)),
    ]
    right = [
        (2008, 560, town.big_wheel()),
        *((x, 650, _HEDGE) for x in (1890, 2130)),
        (2120, 1090, town.tower(_BRICK, 5, 3)),
        (1920, 1130, town.tower(_BLUE, 4)),
        (1960, 1440, town.shop(_VIOLET, TEAL)),
        (2160, 1480, _HEDGE),
        (1900, 1900, town.tower(_VIOLET, 5, 3)),
        (2100, 1940, town.tower(_JADE, 6)),
        (2040, 2240, town.shop(_BRICK, RED)),
        (1860, 2270, _HEDGE),
    ]
    lamps = track.along_kerbs(6, 84, town.lamp(NAVY))
    return track.pieces(ground, litter, lawns, left + right + lamps)


def _skyline(seed, count, scale, colour, light):
    towers = (town.far_tower(colour, light, floors) for floors in (3, 4, 6, 7))
    return vista.skyline(seed, count, 704, scale, *towers)


def backdrop():
    walls = [_VIOLET, _JADE, _BRICK, _BLUE]
    return "".join(
        [
            vista.sky("#221144", "#332266", "#443377", "#664488", "#995599"),
            heavens.stars(2),
            place(760, 170, heavens.moon(), scale=0.7),
            place(1190, 210, _firework(PINK.base)),
            place(1440, 120, _firework(TEAL.light), scale=0.65),
            _skyline(1, 22, 0.72, "#554488", "#8877aa"),
            _skyline(2, 24, 0.46, "#333366", "#ddbb88"),
            vista.plain(_YARD, "#444477"),
            vista.ribbon(-800, 800, _PAVEMENT),
            vista.joints(-800, 800, 30, _JOINT),
            vista.roadway(_ASPHALT, _MARKING, _KERB),
            vista.stand(
                *(
                    (side * 1200, near, town.tower(walls[(i + side) % 4], 4 + (i + side) % 3))
                    for side in (-1, 1)
                    for i, near in enumerate((0.1, 0.15, 0.22, 0.3))
                ),
                (-1300, 0.44, town.tower(_VIOLET, 8)),
                (-1560, 0.5, town.tower(_BRICK, 9)),
                (-1700, 0.62, town.tower(_JADE, 10)),
                (1560, 0.48, place(0, 0, town.big_wheel(), scale=1.9)),
                (-1080, 0.8, town.shop(_BLUE, PINK)),
                (1230, 0.84, _TREE),
                *vista.along_kerbs(130, town.lamp(NAVY), 0.18, 0.34, 0.58, 1.0),
                *((x, 1.28, _HEDGE) for x in (-830, 830)),
            ),
        ]
    )
