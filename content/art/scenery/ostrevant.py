"""Ostrevant: a country road between orchards."""

from art.brushes import line, place
from art.palette import BLUE, BROWN, CREAM, GREEN, LIME, ORANGE, PAPER, PEACH, PINK, RED, SKY
from art.palette import STEEL, YELLOW
from art.scenery import country, heavens, plants, rocks, track, vista
from art.scenery.pen import part
from art.shapes import box

_TARMAC, _WORN, _MARKING = "#888899", "#9999aa", "#ccccdd"
_GRASS, _MOWN = "#99cc66", "#88bb55"
_KERB = (CREAM.base, "#dd7777")

_APPLE = plants.tree(GREEN, RED)
_ORANGE = plants.tree(GREEN, ORANGE)
_PEAR = plants.tree(LIME, YELLOW)
_CHERRY = plants.tree(PINK)
_MEADOW = [plants.tuft(GREEN.base)] * 2 + [plants.flower(c) for c in (PAPER, PINK.light)]


def _vegetable_bed():
    furrows = line("M-130-52H130M-130 10H130M-130 72H130", BROWN.shade, 12)
    crops = (
        place(x, y, plants.pumpkin(ORANGE) if y == 10 else plants.cabbage())
        for y in (-52, 10, 72)
        for x in range(-105, 106, 70)
    )
    return part(box(0, 0, 320, 216, 26), BROWN, furrows, depth=6) + "".join(crops)


def road():
    ground = [
        track.strip(0, track.WIDTH, _GRASS),
        track.joints(0, track.WIDTH, 8, _MOWN, 138),
        track.both_sides(line(track.meander(540, 14), CREAM.shade, 100)),
        track.strip(track.LEFT, track.RIGHT, _TARMAC),
        track.dashes(_MARKING),
        track.kerb(_KERB, "#997777"),
    ]
    litter = track.scatter(1, 4, track.LANES, rocks.pebbles(_WORN))
    litter += track.scatter(2, 90, [(10, 470), (1740, 2200)], *_MEADOW)
    beds = [(230, 1290, _vegetable_bed()), (1980, 1010, rocks.pond(SKY, CREAM.shade))]
    left = [
        *((x, y, _APPLE) for x, y in [(110, 150), (340, 200), (90, 400), (330, 450), (120, 640)]),
        (400, 600, country.crate(RED)),
        (320, 640, country.crate(RED)),
        (220, 980, country.cottage(CREAM, RED)),
        (410, 1010, plants.bush(GREEN, PINK.light)),
        (40, 1000, plants.bush()),
        *((x, 1110, country.fence()) for x in (60, 340)),
        *((70 + 78 * i, 1550 + 16 * (i % 2), plants.sunflower()) for i in range(5)),
        *((x, y, _CHERRY) for x, y in [(110, 1850), (350, 1910), (130, 2110)]),
        (370, 2080, country.beehive()),
    ]
    right = [
        (1980, 420, country.windmill()),
        (1820, 540, country.haystack()),
        (2120, 580, country.haystack()),
        (1940, 640, country.fence()),
        (2120, 880, _CHERRY),
        (1810, 830, plants.bush(GREEN, RED.light)),
        (1810, 1160, rocks.stones(STEEL)),
        *((x, y, _ORANGE) for x, y in [(2110, 1370), (1870, 1440), (2090, 1620)]),
        (1850, 1590, country.crate(ORANGE)),
        (1960, 1930, country.cottage(PEACH, BLUE)),
        (2140, 1960, country.barrel()),
        *((x, 2060, country.beehive()) for x in (1800, 1890)),
        (2120, 2200, _PEAR),
        (1810, 2190, plants.bush(LIME)),
    ]
    return track.pieces(ground, litter, beds, left + right)


def backdrop():
    return "".join(
        [
            vista.sky("#66bbff", "#77ccff", SKY.base, "#aaeeff", SKY.light),
            place(330, 180, heavens.sun(84)),
            place(640, 290, heavens.cloud()),
            place(1230, 150, heavens.cloud(), scale=0.75, flip=True),
            place(1930, 220, heavens.cloud(), scale=1.25),
            place(1560, 290, heavens.balloon(RED), scale=0.9),
            place(900, 400, heavens.birds(BLUE.shade), scale=0.7),
            vista.hills("#99ddcc", 540, 470, 560, 520, 590, 500, 540, 450, 520),
            vista.hills("#88cc88", 570, 620, 580, 640, 650, 620, 570, 600),
            vista.hills("#aadd77", 660, 630, 670, 696, 690, 640, 660),
            vista.skyline(1, 26, 702, 0.26, _APPLE, _PEAR, _CHERRY),
            vista.plain(_GRASS, _MOWN),
            vista.ribbon(-640, 640, CREAM.shade),
            vista.roadway(_TARMAC, _MARKING, _KERB),
            vista.stand(*vista.scatter(2, 110, (0.25, 1.3), *_MEADOW, gap=120)),
            vista.stand(
                *vista.scatter(3, 26, (0.08, 0.22), _APPLE, _ORANGE, _CHERRY, gap=400),
                (1230, 0.5, country.windmill()),
                (-1200, 0.46, country.cottage(CREAM, RED)),
                (-930, 0.6, country.fence()),
                (800, 0.6, country.haystack()),
                (-1050, 0.98, _APPLE),
                (1230, 0.88, _CHERRY),
                (-800, 1.02, country.crate(RED)),
                (760, 0.92, country.beehive()),
                (800, 1.27, plants.sunflower()),
                (-830, 1.3, plants.bush(GREEN, PINK.light)),
            ),
        ]
    )
