"""Bolvane the badger and his sturdy van."""

from art.brushes import blurred, flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Picture, Sheet, centred
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.cars.rig import LEVELS, Rig
from art.palette import BLUE, BROWN, COAL, CREAM, NAVY, ORANGE, PAPER, RED, SAND, SKY, STEEL
from art.palette import WHITE, YELLOW
from art.shapes import blob, box, circle, ellipse, polar, polygon, star, symmetric

RIG = Rig(290, 480, 0.7)
CAP_AT = (75, -10)
SWEAT_AT = (4, 15)
HEAD_Y = -4
HULL = polygon(symmetric([(70, -146), (79, -40), (77, 146)]), 36)
WHEELS = parts.axles(77, -82, 88, width=28, height=62)
CAP = (
    piece("M-38 -26C-42 -72 42 -72 38 -26Z", RED,
          inked("M-22 -26Q-20 -52 0 -60Q20 -52 22 -26Z", CREAM.base, 3),
          inked(star(0, -44, 7, 7, 3), YELLOW.shade, 2))
    + piece("M-44 -24Q0 -46 44 -24Q0 -14 -44 -24Z", RED)
    + inked(ellipse(0, -61, 7, 4), RED.light, 3)
)


def head(hurt):
    stripe = "M9 -50H36Q46 -8 34 12Q24 22 10 22Q15 -10 9 -50Z"
    stripes = mirrored(flat(stripe, COAL.shade))
    outline = blob(symmetric([(0, -42), (36, -33), (55, 8), (30, 34), (0, 47)]))
    return (
        figure.ears(45, -26, 13, WHITE, COAL.base)
        + figure.skull(outline, WHITE, stripes)
        + figure.eyes(24, -3, 6.5, hurt, white=True, lashes=PAPER)
        + figure.cheeks(38, 19)
        + figure.nose(22, 11)
        + figure.mouth(32, hurt, 9)
        + ("" if hurt else CAP)
    )


def driver(pose):
    buttons = parts.rivets([(-18, 58), (18, 58)], YELLOW.base)
    return figure.seated(HEAD_Y, pose, head(pose.hurt), NAVY, COAL, buttons)


def body():
    roof = piece(box(0, 104, 124, 66, 16), WHITE, line("M-44 92h88M-44 114h88", WHITE.shade, 5))
    return (
        shadow(box(0, 0, 168, 296, 36))
        + parts.bumper(146, 132)
        + parts.bumper(-145, 118)
        + solid(HULL, BLUE, line("M-36 -146v60M36 -146v60", BLUE.shade, 4))
        + parts.headlamps(50, -128, 14)
        + parts.tail_lamps(54, 141)
        + roof
        + parts.cockpit(6, 132, 130, SKY)
        + parts.windscreen(-70, 132)
    )


def light(level):
    return parts.beams(50, -140, 82, SKY.light) if level == 5 else parts.beams(50, -140, 62)


def front(level):
    """The magnet; from level 2 on with a bull bar, fog lamps and mirrors."""
    magnet = parts.magnet(0, -116, 0.85)
    if level == 1:
        return magnet
    bar = rod("M-66 -138Q-62 -153 -40 -153H40Q62 -153 66 -138M-26 -153v12M26 -153v12", PAPER, 7)
    mirrors = both(lambda side: piece(ellipse(side * 83, -52, 12, 9), RED))
    return bar + mirrors + both(lambda side: parts.lamp(side * 50, -134, 19, ORANGE)) + magnet


def luggage():
    strap = line("M-22 80v50", BROWN.shade, 7)
    return (
        rod(box(0, 104, 118, 60, 10), STEEL.light, 4)
        + piece(box(-22, 104, 54, 44, 8), SAND, strap)
        + piece(circle(30, 104, 23), COAL)
        + detail(circle(30, 104, 10), RED.base)
    )


def armour(paint):
    plates = both(lambda side: piece(box(side * 77, 4, 19, 92, 8), paint))
    return plates + mirrored(parts.rivets([(77, -26), (77, 4), (77, 34)]))


def crest(paint):
    plate = "M0 76L28 84Q30 118 0 134Q-30 118 -28 84Z"
    return piece(plate, paint) + inked(star(0, 103, 17, 8, 5, 1), PAPER, 3)


def outfit(level):
    """What levels 3 to 5 add under the driver."""
    trim = YELLOW if level == 5 else WHITE
    stripes = detail(polygon(symmetric([(30, -142), (33, -90)]), 5), trim.base)
    if level == 3:
        return stripes + luggage()
    lamps = "".join(parts.lamp(x, -84, 9, YELLOW) for x in (-58, -40, 40, 58))
    if level == 4:
        return stripes + armour(STEEL) + luggage() + lamps + parts.spoiler(144, 150, RED, WHITE)
    return (
        stripes
        + armour(YELLOW)
        + lamps
        + piece(box(0, 104, 124, 66, 16), NAVY)
        + parts.spoiler(144, 150, YELLOW, RED)
        + both(lambda side: parts.booster(side * 50, 116, YELLOW, 72, 32))
        + crest(RED)
        + parts.sparkle(-74, -34, 15)
        + parts.sparkle(60, 88, 12)
    )


def sweat(spread):
    drop = inked("M0 -13Q13 7 0 9Q-13 7 0 -13Z", SKY.light, 3)
    drops = (place(*polar(spread, angle), drop, turn=angle + 180) for angle in (-38, -72, 76))
    return place(0, HEAD_Y, *drops)


def shield():
    bubble = ellipse(0, 0, 172, 262)
    cells = "".join(
        line(polygon([polar(40, 60 * k, 70 * column + 35 * (row % 2), 60 * row) for k in range(6)]),
             PAPER, 3, 0.3)
        for row in range(-4, 5)
        for column in range(-3, 3)
    )
    skin = solid(bubble, SKY._replace(base="none"), flat(bubble, SKY.base, 0.2), cells, outline=0)
    return centred(
        390, 570, blurred(7, line(bubble, SKY.base, 16)), skin, line(bubble, PAPER, 6),
        line("M-132 -96Q-112 -190 -46 -224", PAPER, 13, 0.9),
    )


def assembled(level):
    extras = outfit(level) if level >= 3 else ""
    return WHEELS + body() + extras + driver(figure.REST) + front(level)


def outputs():
    frames = {
        "bolvane_car.png": RIG.body(body()),
        "bolvane_wheel.png": RIG.wheels(WHEELS, 0.92),
        "bolvane_cap.png": RIG.part(place(10, HEAD_Y - 14, CAP, turn=16), CAP_AT),
        "bolvane_w1.png": RIG.part(sweat(68), SWEAT_AT),
        "bolvane_w2.png": RIG.part(sweat(84), SWEAT_AT),
        **RIG.figure("bolvane", driver),
    }
    for level in (1, 5):
        frames[f"bolvane_light_lv{level}.png"] = RIG.part(light(level))
    for level in LEVELS:
        part = front(level) if level <= 2 else outfit(level)
        frames[f"bolvane_part_lv{level}.png"] = RIG.part(part)
    yield Sheet("cars/bolvane.plist", frames)
    yield Picture("imgs/bolvane_shield.png", shield())
