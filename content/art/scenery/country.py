"""What the country folk have built."""

from art.brushes import flat, line, place
from art.palette import BARK, BROWN, CLAY, CREAM, RED, SAND, SKY, SLATE, WHITE, YELLOW
from art.scenery.pen import detail, dots, edge, footing, part, rod, stroke, upright
from art.shapes import box, circle, ellipse, polygon, symmetric


def window(x, y, glass=SKY):
    bars = stroke(x, y - 18, x, y + 18) + stroke(x - 16, y, x + 16, y)
    return detail(box(x, y, 36, 40, 7), glass) + line(bars, edge(glass), 3)


def door(x, paint=BROWN):
    knob = flat(circle(x + 11, -30, 4), YELLOW.base)
    return detail(f"M{x - 22} 0v-46a22 22 0 0 1 44 0V0Z", paint) + knob


def cottage(walls, roof):
    courses = [(-150, -186), (-135, -158), (-150, -130)]
    tiles = "".join(f"M{x} {y}" + "q15 18 30 0" * 10 for x, y in courses)
    slope = polygon(symmetric([(96, -208), (136, -98)]), 12)
    return (
        footing(150)
        + part(upright(0, 0, 224, 110), walls)
        + part(upright(58, -190, 32, 52), CLAY, depth=6)
        + part(slope, roof, line(tiles, roof.shade, 4))
        + door(0)
        + "".join(window(x, -58) + detail(box(x, -32, 48, 12, 4), roof) for x in (-68, 68))
    )


def windmill():
    lattice = "".join(stroke(4, y, 44, y) for y in range(-130, -40, 22))
    sail = detail(box(24, -94, 44, 116, 4), WHITE) + line(lattice, SAND.shade, 3)
    sail += rod(stroke(0, 0, 0, -156), BROWN, 6)
    sails = (place(0, -232, sail, turn=28 + 90 * i) for i in range(4))
    return (
        footing(110)
        + part(polygon(symmetric([(50, -220), (82, 2)]), 8), CREAM, depth=18)
        + part("M-62-212Q-56-290 0-296Q56-290 62-212Z", RED)
        + door(0)
        + window(0, -118)
        + "".join(sails)
        + detail(circle(0, -232, 14), YELLOW)
    )


def fence(paint=WHITE):
    picket = [(-8, 0), (-8, -46), (0, -58), (8, -46), (8, 0)]
    pickets = (place(x, 0, detail(polygon(picket, 3), paint)) for x in range(-84, 85, 28))
    return rod("M-96-16H96M-96-36H96", paint, 4) + "".join(pickets)


def haystack():
    straw = line("M-30-60l-8 20M4-76v20M30-52l8 20M-8-34l-2 20M-44-24l-4 14", YELLOW.shade, 4)
    return footing(72) + part("M-64 0C-70-130 70-130 64 0Q0 16-64 0Z", YELLOW, straw, depth=14)


def beehive():
    coils = (detail(box(0, -32 - 16 * i, w, 20, 10), SAND) for i, w in enumerate((66, 64, 52, 30)))
    stool = rod("M-22 0v-18M22 0v-18M-34-20h68", BROWN, 5)
    return footing(40) + stool + "".join(coils) + flat(ellipse(0, -34, 8, 9), BARK.shade)


def crate(fruit=None):
    heap = [(0, -74), (-22, -64), (22, -64)]
    braces = line(box(0, -30, 56, 42) + stroke(-28, -9, 28, -51), BROWN.base, 4)
    load = "".join(detail(circle(x, y, 13), fruit) for x, y in heap) if fruit else ""
    return footing(48) + load + part(upright(0, 0, 74, 60), SAND, braces, depth=5)


def barrel():
    hoops = line("M-36-20q36 12 72 0M-36-52q36 12 72 0", SLATE.shade, 6)
    staves = part("M-25-70Q-38-34-25 0Q0 10 25 0Q38-34 25-70Z", BROWN, hoops, depth=8)
    return footing(38) + staves + detail(ellipse(0, -70, 25, 9), SAND)


def water_tower():
    legs = rod("M-56 0L-42-130M56 0L42-130M-52-20L44-110M52-20L-44-110", BARK, 7)
    boards = line("".join(f"M{x}-230v110" for x in range(-40, 41, 20)), BROWN.shade, 3)
    hoops = line("M-70-150H70M-70-200H70", SLATE.shade, 6)
    tank = part(upright(0, -124, 124, 102, 10), BROWN, boards, hoops)
    return footing(80) + legs + tank + part(polygon(symmetric([(0, -280), (80, -220)]), 8), RED)


def tent(paint):
    stripes = flat("M0-140L-70 4h30ZM0-140L70 4h-30Z", CREAM.base)
    cloth = part("M0-140Q40-60 104 0Q0 14-104 0Q-40-60 0-140Z", paint, stripes)
    flag = rod("M0-136v-36", BARK, 3) + detail("M3-174l34 11l-34 11Z", YELLOW)
    return footing(116) + flag + cloth + flat("M0-80Q8-30 28 6H-28Q-8-30 0-80Z", BARK.shade)


def mine_cart():
    ore = (detail(circle(x, y, 16), YELLOW) for x, y in [(0, -82), (-24, -72), (24, -72)])
    rivets = flat(dots([(x, -56) for x in (-32, -11, 11, 32)], 3), SLATE.light)
    tub = part(polygon(symmetric([(50, -68), (38, -12)]), 6), SLATE, rivets, depth=7)
    return footing(56) + "".join(ore) + tub + detail(dots([(-24, -8), (24, -8)], 13), BARK)
