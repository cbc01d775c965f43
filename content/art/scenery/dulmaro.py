"""Dulmaro: an old paved way through a forest at night.

The race lays its own darkness over the road, so the road is drawn in moonlight.
"""

from art.brushes import flat, line, place
from art.palette import BARK, BLUE, CREAM, GREEN, LIME, NAVY, PINE, PINK, PURPLE, SKY, SLATE
from art.palette import CLAY, TEAL, YELLOW
from art.scenery import country, heavens, plants, rocks, town, track, vista
from art.scenery.pen import dots, halo, part, tinted
from art.shapes import box, circle, polygon, symmetric

_PAVING, _FLAGSTONE, _MARKING = "#667788", "#778899", "#aabbbb"
_MOSS, _DARK_MOSS = "#337766", "#336666"
_KERB = ("#8899aa", "#559977")

_FIR = plants.fir(PINE)
_BLUE_FIR = plants.fir(tinted(TEAL, NAVY.base, 0.55))
_OAK = plants.tree(tinted(GREEN, NAVY.base, 0.35))
_BLUEBELLS = plants.bluebells(tinted(GREEN, PINE.base, 0.4), SKY)
_LANTERN = town.lamp(BARK)
_FIREFLY = halo(0, -40, 22, LIME.light) + flat(circle(0, -40, 5), YELLOW.light)
_UNDERGROWTH = [plants.tuft(PINE.light)] * 3 + [plants.flower(BLUE.light)]


def _toadstools(cap):
    small = place(58, 16, plants.toadstool(cap), scale=0.5)
    return plants.toadstool(cap, glowing=True) + small


def _toadstool_house():
    spots = dots([(-84, -166), (-30, -222), (14, -170), (78, -190)], 15)
    spots += dots([(-40, -160), (30, -226), (-72, -204), (60, -148), (106, -152)], 8)
    cap = "M-140-130C-140-300 140-300 140-130Q0-92-140-130Z"
    return (
        halo(0, -70, 190, YELLOW.light)
        + part(polygon(symmetric([(64, -140), (88, 4)]), 22), CREAM, depth=14)
        + part(cap, CLAY, flat(spots, CREAM.base), depth=16)
        + country.door(-26)
        + country.window(36, -60, YELLOW)
    )


def road():
    ground = [
        track.strip(0, track.WIDTH, _MOSS),
        track.both_sides(track.bank(200, 70, 1, _DARK_MOSS)),
        line(track.meander(1900, 60), PINE.light, 124),
        line(track.meander(1900, 60), "#4488bb", 92),
        line(track.meander(1896, 66, 0.1), "#66aacc", 12),
        track.strip(track.LEFT, track.RIGHT, _PAVING),
        track.dashes(_MARKING, 12, 60),
        track.kerb(_KERB, PINE.shade, 36),
    ]
    slabs = box(0, 0, 60, 40, 12) + box(68, 0, 56, 40, 12) + box(30, 48, 64, 40, 12)
    paving = place(-34, -24, line(slabs, _FLAGSTONE, 4))
    litter = track.scatter(1, 6, track.LANES, paving, paving, rocks.pebbles(_FLAGSTONE))
    litter += track.scatter(2, 50, [(10, 510), (1700, 1770), (2030, 2200)], *_UNDERGROWTH)
    trees = track.scatter(3, 13, [(0, 90), (2120, 2208)], _FIR, _FIR, _BLUE_FIR, _OAK)
    left = [
        *((x, y, _BLUE_FIR) for x, y in [(260, 220), (290, 1400)]),
        *((x, y, _FIR) for x, y in [(330, 420), (240, 1980)]),
        (280, 1640, _OAK),
        (290, 930, _toadstool_house()),
        (260, 580, _toadstools(TEAL)),
        (330, 2130, _toadstools(PINK)),
        (390, 1770, _toadstools(PURPLE)),
        (250, 1080, plants.stump()),
        *((x, y, _BLUEBELLS) for x, y in [(420, 610), (410, 1130), (440, 1530), (430, 90)]),
    ]
    right = [
        *((x, y, _toadstools(cap)) for x, y, cap in [(1750, 520, PINK), (1750, 1640, TEAL)]),
        (2010, 980, _toadstools(PURPLE)),
        (2020, 2020, _toadstools(YELLOW)),
        *((x, y, _BLUEBELLS) for x, y in [(1780, 1090), (2040, 380), (1760, 2170), (2030, 1500)]),
        *((x, y, rocks.stones(SLATE)) for x, y in [(1990, 690), (1800, 60)]),
        *((x, y, rocks.lily()) for x, y in [(1940, 180), (1862, 800), (1924, 1330), (1870, 1880)]),
    ]
    lanterns = track.along_kerbs(4, 84, _LANTERN)
    fireflies = track.scatter(4, 22, track.VERGES, _FIREFLY)
    return track.pieces(ground, litter, trees + left + right + lanterns, fireflies)


def backdrop():
    return "".join(
        [
            vista.sky("#111144", "#222255", NAVY.shade, NAVY.base, "#4466aa"),
            heavens.stars(1),
            place(1330, 240, heavens.moon()),
            place(1500, 330, heavens.streak(NAVY.light), scale=0.8),
            vista.hills("#335599", 500, 440, 540, 500, 580, 520, 460, 520),
            vista.skyline(2, 40, 690, 0.62, plants.far_fir("#224477")),
            vista.skyline(3, 34, 716, 0.45, plants.far_fir("#224455")),
            vista.plain(_DARK_MOSS, PINE.shade),
            vista.roadway(_PAVING, _MARKING, _KERB),
            vista.stand(*vista.scatter(4, 60, (0.3, 1.3), *_UNDERGROWTH)),
            vista.stand(
                *vista.scatter(5, 36, (0.12, 0.42), _FIR, _BLUE_FIR, _FIR, _OAK, gap=460),
                *vista.along_kerbs(100, _LANTERN, 0.16, 0.36, 0.74),
                (1240, 0.6, _toadstool_house()),
                (-1360, 0.62, place(0, 0, _BLUE_FIR, scale=1.8)),
                (-1240, 0.88, place(0, 0, _FIR, scale=2)),
                (1330, 0.84, place(0, 0, _FIR, scale=1.9)),
                (-950, 0.6, _toadstools(PURPLE)),
                (-820, 1.14, _toadstools(TEAL)),
                (780, 1.12, _toadstools(PINK)),
                *((x, 0.94, _BLUEBELLS) for x in (-680, 660)),
            ),
            *(vista.skyline(y, 9, y, 1.3, _FIREFLY) for y in (610, 760)),
        ]
    )
