"""Calbrenn: a track of packed earth through a canyon at dusk."""

from art.brushes import line, place
from art.palette import BARK, CLAY, GREEN, PLUM, SAND, STEEL, TEAL
from art.scenery import country, heavens, plants, rocks, track, vista
from art.scenery.pen import tinted

_EARTH, _RUT, _MARKING = "#aa8877", "#997766", "#ddbbaa"
_SAND, _DUNE = "#eeaa77", "#dd9966"
_KERB = (SAND.light, CLAY.base)
_SHADED_ROCK = tinted(CLAY, PLUM.base, 0.4)
_CACTUS = tinted(GREEN, PLUM.light, 0.2)

_SAGUARO = plants.saguaro(_CACTUS)
_PEAR = plants.prickly_pear(_CACTUS)
_SCRUB = [plants.tuft(CLAY.shade), rocks.pebbles(CLAY.base), rocks.pebbles(SAND.light)]


def _gorge():
    """Ledges that step down to a river, on the left."""
    ledges = [(268, SAND.light), (256, CLAY.base), (214, CLAY.shade), (172, "#884455")]
    return [
        *(track.bank(x, 44, 0.12 * i, colour) for i, (x, colour) in enumerate(ledges)),
        track.bank(128, 44, 0.5, PLUM.shade),
        line(track.meander(62, 40, 0.5), TEAL.shade, 64),
        line(track.meander(58, 44, 0.6), TEAL.base, 12),
    ]


def _railway(x):
    rails = (track.strip(x + dx - 4, x + dx + 4, STEEL.shade) for dx in (-24, 24))
    return [track.joints(x - 38, x + 38, 48, BARK.light, 14), *rails]


def road():
    ground = [
        track.strip(0, track.WIDTH, _SAND),
        line(track.meander(2140, 70, 1), _DUNE, 320),
        track.both_sides(line(track.meander(540, 18), _DUNE, 100)),
        *_gorge(),
        *_railway(1770),
        track.strip(track.LEFT, track.RIGHT, _EARTH),
        track.dashes(_MARKING, 12, 60),
        track.kerb(_KERB, CLAY.shade, 32),
    ]
    tyre_marks = line("M-34-70q6 70 0 140M34-60q6 70 0 140", _RUT, 6)
    litter = track.scatter(1, 6, track.LANES, rocks.pebbles(_RUT), rocks.crack(_RUT), tyre_marks)
    litter += track.scatter(2, 40, [(320, 500), (1840, 2200)], *_SCRUB)
    left = [
        *((x, y, _SAGUARO) for x, y in [(420, 230), (390, 1010), (430, 1760)]),
        *((x, y, _PEAR) for x, y in [(450, 420), (440, 1430), (360, 1880)]),
        *((x, y, rocks.cairn(CLAY)) for x, y in [(400, 700), (390, 2140)]),
        *((x, y, rocks.stones(_SHADED_ROCK)) for x, y in [(410, 1230), (390, 1560)]),
    ]
    right = [
        (2110, 250, rocks.butte(_SHADED_ROCK)),
        (2010, 370, rocks.butte(CLAY)),
        (1890, 530, _PEAR),
        (2130, 640, _SAGUARO),
        *((1770, y, country.mine_cart()) for y in (700, 790, 1830)),
        (1930, 930, country.water_tower()),
        (2080, 1110, country.tent(TEAL)),
        (1890, 1110, country.barrel()),
        (1920, 1200, country.crate()),
        (2030, 1530, rocks.arch(CLAY)),
        (2030, 1570, _PEAR),
        (1910, 1830, _SAGUARO),
        (2120, 1900, rocks.cairn(_SHADED_ROCK)),
        (1930, 2060, rocks.stones(CLAY)),
        (1890, 2200, _PEAR),
    ]
    return track.pieces(ground, litter, left + right)


def backdrop():
    return "".join(
        [
            vista.sky("#664499", "#9955aa", "#cc6699", "#ee7788", "#ff9977", "#ffbb77"),
            place(1130, 590, heavens.sun(150)),
            place(480, 190, heavens.streak("#dd88bb")),
            place(1680, 140, heavens.streak("#bb77bb"), flip=True),
            place(1400, 420, heavens.streak("#ffccaa"), scale=0.9),
            place(800, 500, heavens.streak("#ffddaa"), scale=0.7, flip=True),
            place(900, 300, heavens.birds(PLUM.shade), scale=0.8),
            vista.skyline(1, 9, 706, 0.42, rocks.far_butte("#dd8888")),
            *(
                place(x, 706, rocks.far_butte("#aa6688"), scale=scale, flip=x > 1104)
                for x, scale in [(130, 1.4), (620, 0.85), (1600, 0.75), (2050, 1.3)]
            ),
            vista.plain(_SAND, _DUNE),
            vista.roadway(_EARTH, _MARKING, _KERB),
            vista.stand(*vista.scatter(2, 60, (0.2, 1.3), *_SCRUB)),
            vista.stand(
                *vista.scatter(3, 14, (0.08, 0.3), _SAGUARO, _SAGUARO, rocks.stones(CLAY)),
                (-1900, 0.5, place(0, 0, rocks.butte(CLAY), scale=2.4)),
                (-1060, 0.52, rocks.cairn(_SHADED_ROCK)),
                (1900, 0.44, place(0, 0, rocks.arch(CLAY), scale=2.1)),
                (1050, 0.4, country.water_tower()),
                (1000, 0.6, country.tent(TEAL)),
                (-940, 1.0, _SAGUARO),
                (-800, 1.24, rocks.stones(_SHADED_ROCK)),
                (760, 0.94, country.mine_cart()),
                (820, 1.22, _PEAR),
            ),
        ]
    )
