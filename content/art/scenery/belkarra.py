"""Belkarra: a plank pier through the harbour, with the quay on its left."""

import random

from art.brushes import flat, line, place
from art.palette import BLUE, BROWN, CREAM, GREEN, NAVY, ORANGE, PAPER, PEACH, PINK, RED, SKY
from art.palette import STEEL, TEAL, YELLOW
from art.scenery import country, heavens, rocks, seaside, town, track, vista
from art.scenery.pen import block, dots, stroke

_PLANK, _PALE_PLANK, _GAP, _MARKING = "#aa8866", "#b08e6c", "#997755", "#ddccaa"
_SEA, _SHALLOWS, _DEEP = "#44aadd", "#55bbdd", "#3399cc"
_QUAY, _MORTAR = "#ccccbb", "#bbbbaa"
_BEAMS = (BROWN.light, BROWN.base)
_PLANK_ROWS = 32

_HOUSES = [
    town.gabled_house(walls, roof)
    for walls, roof in [(PEACH, RED), (YELLOW, BLUE), (PINK, NAVY), (CREAM, TEAL)]
]


def _planks():
    """Each row of the deck, with its butt joints and nails."""
    dice = random.Random(1)
    depth = track.LOOP / _PLANK_ROWS
    for row in range(_PLANK_ROWS):
        ends = [track.LEFT, *track.DIVIDERS[row % 2 :: 2], track.RIGHT]
        boards = [
            block(left, 0, right, depth, _PALE_PLANK if dice.random() < 0.2 else _PLANK)
            for left, right in zip(ends, ends[1:])
        ]
        butts = "".join(stroke(x, 0, x, depth) for x in ends)
        nails = dots([(x + dx, y) for x in ends[1:-1] for dx in (-18, 18) for y in (20, 49)], 3.5)
        grain = f"M{dice.uniform(600, 1450):.0f} 34q40-10 80 0t70 0"
        seams = line(butts, _GAP, 5) + line(grain, _GAP, 3)
        yield place(0, row * depth, *boards, seams, flat(nails, _GAP))


def road():
    ground = [
        track.strip(0, track.WIDTH, _SEA),
        line(track.meander(1730, 36), _SHALLOWS, 260),
        line(track.meander(2220, 50, 2), _DEEP, 260),
        track.strip(track.RIGHT, track.RIGHT + 56, _DEEP),
        track.strip(0, track.LEFT, _QUAY),
        track.joints(0, 400, 24, _MORTAR),
        *(track.strip(x, x + 4, _MORTAR) for x in range(40, 400, 92)),
        track.strip(424, track.LEFT, _SEA),
        track.strip(424, 452, _DEEP),
        track.strip(398, 426, STEEL.shade),
        track.joints(400, 424, 32, STEEL.base),
        *_planks(),
        track.joints(track.LEFT, track.RIGHT, _PLANK_ROWS, _GAP, 5),
        track.dashes(_MARKING),
        track.kerb(_BEAMS, BROWN.shade, 8),
    ]
    water = track.scatter(2, 34, [(1760, 2190)], rocks.ripple(SKY.base))
    water += track.scatter(3, 12, [(488, 496)], place(0, 0, rocks.ripple(SKY.base), scale=0.6))
    water += [(1664, 830, seaside.jetty()), (1664, 1930, seaside.jetty())]
    left = [
        (110, 300, _HOUSES[0]),
        (280, 330, _HOUSES[1]),
        *((x, y, country.barrel()) for x, y in [(70, 430), (140, 450)]),
        (320, 460, seaside.life_ring()),
        (150, 740, seaside.cargo(BLUE, ORANGE)),
        (320, 790, country.crate()),
        (130, 1190, seaside.crane()),
        (260, 1330, seaside.cargo(TEAL)),
        (70, 1380, country.crate(SKY)),
        (100, 1740, _HOUSES[2]),
        (280, 1710, _HOUSES[3]),
        (330, 1850, country.barrel()),
        (130, 2130, seaside.cargo(RED, GREEN)),
        (310, 2100, country.crate(ORANGE)),
        *((490, y, seaside.gull()) for y in (560, 1640)),
    ]
    right = [
        (1990, 440, seaside.lighthouse()),
        (1810, 600, seaside.buoy(RED)),
        (2110, 690, seaside.gull()),
        (1800, 840, country.crate(SKY)),
        (2020, 1130, seaside.tug(RED)),
        (1800, 1270, seaside.gull()),
        (2020, 1540, seaside.sailing_boat(ORANGE)),
        (2120, 1720, seaside.buoy(GREEN)),
        (1830, 1830, place(0, 0, seaside.tug(TEAL), scale=0.8, flip=True)),
        (1780, 1940, country.barrel()),
        (2080, 2150, rocks.stones(STEEL)),
    ]
    piles = track.along_kerbs(8, 18, seaside.pile())
    return track.pieces(ground, water, left + right + piles)


def backdrop():
    return "".join(
        [
            vista.sky("#55aaee", "#66bbff", SKY.base, "#bbeeff", CREAM.base),
            place(1800, 170, heavens.sun(70)),
            place(330, 170, heavens.cloud(), scale=1.2),
            place(1000, 280, heavens.cloud(), scale=0.8, flip=True),
            place(1420, 650, heavens.cloud(), scale=1.3),
            place(2090, 400, heavens.cloud(), scale=0.9),
            place(1280, 230, heavens.birds(PAPER)),
            vista.hills("#88ccbb", 440, 470, 560, 640, 720, 740, 740, 690, 660),
            vista.hills("#88cc88", 560, 550, 630, 710, 760, 760, 760, 760, 760),
            vista.plain(_SEA, _SHALLOWS),
            vista.stand(*vista.scatter(1, 24, (0.1, 1.0), rocks.ripple(SKY.light), sides=(1,))),
            vista.ribbon(-90000, -780, _QUAY, far=0.012),
            vista.joints(-90000, -780, 22, _MORTAR),
            vista.ribbon(-790, -750, STEEL.shade),
            vista.roadway(_PLANK, _MARKING, _BEAMS, vista.joints(-540, 540, 44, _GAP)),
            vista.stand(
                *((-1500 - 290 * i, 0.2 + 0.01 * (i % 2), _HOUSES[i % 4]) for i in range(14)),
                *((-1230 - 280 * i, 0.62 + 0.03 * i, _HOUSES[i]) for i in range(3)),
                (-1250, 0.38, seaside.crane()),
                (-940, 0.9, country.barrel()),
                (-1040, 0.98, country.crate(SKY)),
                *vista.along_kerbs(24, seaside.pile(), 0.1, 0.17, 0.27, 0.42, 0.62, 0.88, 1.22),
                (1680, 0.5, place(0, 0, seaside.lighthouse(), scale=1.4)),
                (1500, 0.3, seaside.sailing_boat(ORANGE)),
                (2100, 0.11, seaside.sailing_boat(BLUE)),
                (900, 1.08, place(0, 0, seaside.tug(TEAL), scale=0.62)),
                (860, 0.62, seaside.buoy(RED)),
            ),
        ]
    )
