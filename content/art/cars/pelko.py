"""Pelko the walrus and his round car, which has eyes of its own."""

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Sheet
from art.cars import figure, parts
from art.cars.parts import both, detail, piece
from art.cars.rig import Rig
from art.palette import CLAY, CREAM, INK, PAPER, PINK, RED, SKY, TEAL, WHITE
from art.shapes import blob, box, circle, ellipse, polar, symmetric

RIG = Rig(310, 380, 0.78)
LAUGH_AT = (RIG.width / 6, -RIG.height / 10)
HEAD_Y = 18
HULL = blob(symmetric([(0, -133), (50, -116), (84, -58), (99, 12), (82, 78), (36, 114), (0, 120)]))
WHEELS = parts.axles(77, -56, height=50) + parts.axles(87, 58, width=30, height=56)


def head(hurt):
    """A hit only makes him laugh the harder."""
    outline = blob(symmetric([(0, -46), (34, -36), (54, 8), (38, 38), (0, 46)]))
    laughing_eyes = mirrored(line("M12 -10q9 -14 19 0", INK, 5))
    bobble_hat = (
        piece("M-22 0C-22 -28 22 -28 22 0Z", TEAL)
        + detail(box(0, 0, 52, 11, 5), PAPER)
        + detail(circle(0, -24, 8), PAPER)
    )
    whiskers = "".join(flat(circle(x, y, 2), CLAY.shade) for x, y in ((13, 15), (24, 12), (22, 21)))
    return (
        figure.skull(outline, CLAY)
        + place(14, -42, bobble_hat, turn=18)
        + (laughing_eyes if hurt else figure.eyes(21, -14, 7))
        + figure.cheeks(39, 0)
        + figure.grin(25, 19 if hurt else 12)
        + mirrored(inked("M12 24Q12 52 21 64Q30 46 28 22Z", CREAM.light, 3.5))
        + both(lambda side: piece(ellipse(side * 18, 15, 21, 15), CREAM))
        + mirrored(whiskers)
        + figure.nose(3, 10)
    )


def driver(pose):
    stripes = line("M-40 48h80M-40 63h80", PAPER, 7)
    return figure.seated(HEAD_Y, pose, head(pose.hurt), TEAL, CLAY, stripes, scale=1.04)


def body():
    snow = blob([(-110, 50), (-84, 62), (-66, 52), (-44, 84), (0, 70), (44, 84), (66, 52), (84, 62),
                 (110, 50), (80, 140), (-80, 140)])
    return (
        shadow(HULL)
        + solid(HULL, TEAL, flat(snow, WHITE.base), depth=13)
        + mirrored(flat(ellipse(58, -62, 11, 7), PINK.base))
        + line("M-14 -70q14 14 28 0", INK, 5)
        + parts.tail_lamps(46, 100)
    )


def car_eyes(shut):
    if shut:
        return mirrored(detail(ellipse(32, -92, 19, 21), TEAL.light),
                        line("M18 -92q14 13 28 0", INK, 5))
    return figure.eyes(32, -92, 13, white=True)


def lifebuoy():
    """The cockpit's rim, and the magnet on the nose."""
    bands = "".join(place(0, 30, flat(box(0, 0, 30, 200), RED.base), turn=t) for t in (-45, 45))
    return (
        solid(circle(0, 30, 75), WHITE, bands, depth=5, outline=5)
        + detail(circle(0, 30, 56), TEAL.shade)
        + parts.magnet(0, -120, 0.5)
    )


def snowflake(x, y, radius):
    arms = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(radius, a, x, y),
                                                         *polar(-radius, a, x, y))
                   for a in (0, 60, 120))
    return line(arms, SKY.shade, 10) + line(arms, PAPER, 4.5)


def assembled(_level):
    return WHEELS + body() + car_eyes(shut=False) + lifebuoy() + driver(figure.REST)


def outputs():
    flurry = snowflake(72, -44, 18) + snowflake(98, -8, 11) + snowflake(42, -62, 9)
    frames = {
        "pelko_car.png": RIG.body(body()),
        "pelko_eye1.png": RIG.part(car_eyes(shut=False)),
        "pelko_eye2.png": RIG.part(car_eyes(shut=True)),
        "pelko_part.png": RIG.part(lifebuoy()),
        "pelko_wheel.png": RIG.wheels(WHEELS, 0.92),
        "pelko_laugh.png": RIG.part(flurry, LAUGH_AT),
        **RIG.figure("pelko", driver, scale=0.95),
    }
    yield Sheet("cars/pelko.plist", frames)
