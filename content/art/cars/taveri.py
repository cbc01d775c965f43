"""Taveri the hare and her rocket sled."""

from functools import partial

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Sheet
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.cars.rig import Rig
from art.palette import BARK, CREAM, GREEN, INK, NAVY, ORANGE, PAPER, PINK, RED, SAND, SKY, STEEL
from art.palette import YELLOW
from art.shapes import blob, box, circle, ellipse, polygon, symmetric

RIG = Rig(160, 340, 1)
HEAD_Y = 4
HULL = "M0 -136C26 -112 40 -60 40 -10C40 60 34 110 25 138H-25C-34 110 -40 60 -40 -10" \
       "C-40 -60 -26 -112 0 -136Z"
# Where the game mounts each booster, and the booster around that point.
BOOSTERS = (
    ((49.3, 122.8), parts.booster(-6, -12, RED, 62, 27)),
    ((-49.5, 122.8), parts.booster(6, -12, RED, 62, 27)),
    ((0, 101.8), parts.booster(0, 14, YELLOW, 72, 38)),
)


def ear(side, pose):
    lean = side * (42 if pose.hurt else 17) + pose.sway * 5
    shape = piece(ellipse(0, -32, 13, 36), SAND, flat(ellipse(0, -30, 5.5, 24), PINK.base))
    return place(side * 17, -28, shape, turn=lean)


def head(pose, champion):
    outline = blob(symmetric([(0, -41), (32, -31), (48, 12), (31, 37), (0, 43)]))
    muzzle = flat(ellipse(0, 27, 27, 19), CREAM.base)
    helmet = detail(box(0, -34, 110, 40), RED.base) if champion else ""
    frame = YELLOW if champion else STEEL
    goggles = both(
        lambda side: detail(circle(side * 19, -4, 19), frame.light)
        + inked(circle(side * 19, -4, 13.5), SKY.light, 2)
    )
    return (
        both(partial(ear, pose=pose))
        + figure.skull(outline, SAND, muzzle, helmet, line("M-50 -4H50", BARK.base, 11))
        + goggles
        + figure.eyes(19, -4, 7, pose.hurt)
        + figure.mouth(25, pose.hurt)
        + inked(box(0, 33, 12, 11, 2), PAPER, 2.5)
        + figure.nose(19, 6, PINK.shade)
    )


def gilding():
    """The last level's trim, which comes with the driver because the hull never changes."""
    cone = piece("M0 -138C12 -126 21 -112 27 -94Q0 -84 -27 -94C-21 -112 -12 -126 0 -138Z", YELLOW)
    fin = piece(polygon([(30, -84), (62, -50), (62, -34), (38, -44)], 4), YELLOW)
    return mirrored(fin) + cone + parts.sparkle(-12, -112, 13)


def driver(pose, champion=False):
    flutter = pose.sway * 6
    tail = f"M14 46q{22 + flutter} 10 {16 - flutter} 44l-11 -7l-9 9q6 -22 -10 -42Z"
    scarf = piece(tail, ORANGE) + piece(box(0, 44, 62, 18, 9), ORANGE)
    paws = both(lambda side: piece(circle(side * 42, 22 if pose.hurt else 48, 10), SAND))
    hare = (piece(box(0, 50, 56, 42, 18), NAVY), scarf, paws,
            figure.nodding(pose, head(pose, champion)))
    return (gilding() if champion else "") + place(0, HEAD_Y, *hare, scale=0.92)


def body():
    """A carrot on runners."""
    ridges = line("M-30 -74h20M12 -98h20M-40 84h22M14 104h22M-34 120h16", ORANGE.shade, 5)
    runner = rod("M30 -74Q45 -76 45 -52V92", STEEL.light, 5)
    leaf = piece(polygon([(20, 84), (54, 128), (54, 152), (20, 132)], 7), GREEN)
    return (
        shadow(HULL)
        + mirrored(runner, leaf)
        + parts.flame(0, 144, 23, 24)
        + detail(box(0, 140, 40, 14, 4), STEEL.base)
        + solid(HULL, ORANGE, ridges, line("M-40 -104Q0 -92 40 -104", INK, 3), depth=8)
        + parts.cockpit(20, 72, 108, CREAM)
        + parts.magnet(0, 102, 0.66)
    )


def assembled(level):
    boosters = (place(*at, booster) for at, booster in BOOSTERS[: level - 1])
    return body() + driver(figure.REST, champion=level == 5) + "".join(boosters)


def outputs():
    frames = {
        "taveri_car.png": RIG.body(body()),
        **RIG.figure("taveri1", driver),
        **RIG.figure("taveri2", partial(driver, champion=True)),
    }
    for number, (_, booster) in enumerate(BOOSTERS, 1):
        frames[f"taveri_part{number}.png"] = RIG.part(booster)
    yield Sheet("cars/taveri.plist", frames)
