"""Kestra the rhino, Qvo the bird, and the five machines they work their way through."""

from functools import partial
from typing import Callable, NamedTuple

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Sheet
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.cars.rig import Rig
from art.palette import BROWN, COAL, CREAM, GREEN, INK, ORANGE, PAPER, PINE, RED, SAND, SLATE
from art.palette import STEEL, YELLOW
from art.shapes import blob, box, circle, ellipse, polygon, symmetric

WHEELS_AT = (0, 28)
QVO_OFFSET = (42, -90)
# By figure variant: how far her head is drawn from the point where the game puts the figure.
HEAD_OFFSETS = {1: -72, 2: -8, 3: -66, 4: 8}


def qvo(pose):
    lift = -50 if pose.hurt else pose.sway * 28
    wing = place(14, 2, piece(ellipse(11, 0, 14, 7), RED), turn=lift)
    return place(
        0, -3 * abs(pose.sway),
        mirrored(wing),
        rod("M0 -16q-1 -10 7 -12", RED.base, 3),
        piece(circle(0, 0, 20), RED, flat(ellipse(0, 17, 13, 9), CREAM.base)),
        place(0, 0, figure.eyes(12, -5, 5.5, pose.hurt, white=True), scale=0.72),
        inked(polygon([(-6, 3), (6, 3), (0, 12)], 1), YELLOW.base, 2.5),
    )


def head(variant):
    outline = blob(symmetric([(0, -42), (36, -32), (47, 2), (42, 34), (0, 48)]))
    ear = place(42, -30, piece(ellipse(0, -8, 10, 17), STEEL), turn=48)
    badges = {
        1: line("M0 -58V-30", YELLOW.shade, 9),
        2: line("M-11 -58V-30M11 -58V-30", RED.base, 8),
        3: parts.lamp(0, -42, 10, STEEL),
        4: line("M-40 -36H40", RED.base, 9),
    }
    return (
        mirrored(ear)
        + figure.skull(outline, STEEL, flat(ellipse(0, 31, 36, 20), STEEL.light))
        + piece("M-38 -24C-40 -70 40 -70 38 -24Z", YELLOW, badges[variant])
        + piece(box(0, -24, 90, 11, 5), YELLOW)
        + figure.eyes(25, -2, 6.5)
        + mirrored(line("M30 -6l7 -4", INK, 3), flat(ellipse(19, 26, 3, 4), SLATE.shade))
        + figure.cheeks(35, 14)
        + line("M-11 37q11 6 22 0", INK, 3.5)
        + piece("M-12 24Q-10 2 2 -14Q8 6 12 24Q0 30 -12 24Z", CREAM)
    )


def driver(pose, variant):
    """In the last machine Qvo rides on her hat."""
    perched = place(0, -70, qvo(pose)) if variant == 4 else ""
    vest = line("M-16 30v44M16 30v44", PAPER, 8)
    return figure.seated(HEAD_OFFSETS[variant], pose, head(variant) + perched, ORANGE, STEEL, vest,
                         scale=0.96)


def cab(head_y):
    return parts.cockpit(head_y + 12, 120, 122, ORANGE) + parts.windscreen(head_y - 56, 112)


def melon(x, y):
    stripes = line(f"M{x} {y - 24}v48M{x - 6} {y - 24}q-16 24 0 48M{x + 6} {y - 24}q16 24 0 48",
                   PINE.base, 4)
    return piece(circle(x, y, 22), GREEN, stripes)


def flatbed():
    planks = line("M-28 10V160M0 10V160M28 10V160", BROWN.base, 3)
    return (
        shadow(box(0, -14, 134, 356, 24))
        + parts.bumper(-186, 128)
        + solid(box(0, -88, 126, 194, 30), YELLOW)
        + solid(box(0, 86, 126, 148, 12), BROWN)
        + piece(box(0, 86, 102, 124, 6), SAND, planks)
        + melon(-22, 58) + melon(22, 84) + melon(-18, 116)
        + parts.headlamps(43, -166)
        + parts.tail_lamps(42, 158)
        + cab(-72)
        + parts.magnet(0, -166, 0.66)
    )


def plough():
    hull = polygon(symmetric([(52, -136), (80, 44), (76, 166)]), 26)
    blade = polygon(symmetric([(0, -180), (68, -128), (66, -100), (0, -138)]), 6)
    return (
        shadow(hull)
        + solid(hull, YELLOW, parts.hazard_stripes(152, 26))
        + solid(blade, RED, parts.hazard_stripes(-140, 90, PAPER), depth=5)
        + parts.headlamps(42, -86)
        + cab(11)
        + piece(box(-12, 114, 92, 36, 8), RED, line("M-58 108h92", INK, 3))
        + detail(box(-12, 110, 18, 12, 3), STEEL.light)
        + parts.magnet(0, -100, 0.8)
    )


def tipper():
    rocks = (piece(blob([(x - r, y), (x - r / 2, y - r), (x + r * 0.8, y - r * 0.7),
                         (x + r, y + r / 2), (x, y + r)]), paint)
             for x, y, r, paint in ((-30, 100, 21, STEEL), (26, 96, 19, SLATE), (-2, 122, 24, SAND),
                                    (-36, 146, 18, SLATE), (18, 150, 17, STEEL)))
    hull = polygon(symmetric([(64, -178), (84, -4), (74, 90)]), 24)
    return (
        shadow(box(0, 0, 164, 368, 40))
        + solid(hull, YELLOW, line("M-22 -180v90M22 -180v90", COAL.base, 12))
        + piece(box(0, -178, 138, 24, 8), YELLOW, parts.hazard_stripes(-178, 24))
        + solid(polygon(symmetric([(80, 60), (72, 184)]), 12), ORANGE)
        + detail(polygon(symmetric([(62, 76), (57, 168)]), 8), COAL.shade)
        + "".join(rocks)
        + parts.headlamps(46, -148, 13)
        + both(lambda side: parts.exhaust(side * 74, 4, radius=14))
        + cab(-20)
        + parts.magnet(0, -132, 1)
    )


def roller():
    hull = box(0, 44, 134, 276, 26)
    boiler = piece(box(0, -40, 72, 110, 26), RED, line("M-40 -68h80M-40 -14h80", YELLOW.base, 7))
    return (
        shadow(box(0, 0, 154, 362, 20))
        + solid(box(0, -144, 142, 72, 14), STEEL, line("M-60 -162H60", PAPER, 7), depth=16)
        + solid(hull, YELLOW, parts.hazard_stripes(172, 24))
        + rod("M-74 -146V-98H74V-146", RED.base, 8)
        + boiler
        + parts.exhaust(0, -42, YELLOW, 17)
        + parts.headlamps(48, -78)
        + cab(89)
        + parts.magnet(0, -112, 1.1)
    )


def bulldozer():
    hull = polygon(symmetric([(56, -112), (72, -40), (66, 168)]), 22)
    teeth = "".join(detail(polygon([(x - 11, -156), (x, -176), (x + 11, -156)], 3), PAPER)
                    for x in range(-90, 91, 36))
    return (
        shadow(box(0, 10, 190, 326, 24))
        + parts.axles(75, 42, width=40, height=256)
        + mirrored(rod("M76 -136L62 -60", STEEL.light, 10), parts.flame(34, 166, 30, 24))
        + solid(hull, YELLOW, line("M0 -120V170", RED.base, 54))
        + teeth
        + solid(box(0, -144, 218, 36, 10), YELLOW, parts.hazard_stripes(-144, 20), depth=5)
        + parts.headlamps(46, -92, 13)
        + cab(22)
        + piece(box(0, 132, 104, 46, 10), COAL, line("M-14 120v24M0 120v24M14 120v24", INK, 4))
        + both(lambda side: parts.exhaust(side * 40, 132, YELLOW, 15))
        + parts.magnet(0, -122, 1.3)
        + parts.sparkle(-94, -160, 15)
        + parts.sparkle(58, 104, 12)
    )


class Machine(NamedTuple):
    body: Callable
    wheels: str
    variant: int
    figure_y: int
    qvo_y: int | None
    rig: Rig = Rig(220, 420, 1)


MACHINES = {
    1: Machine(flatbed, parts.axles(58, -122, 104), 1, 0, 85),
    2: Machine(plough, parts.axles(64, -56) + parts.axles(76, 98, width=36, height=90), 2, 19, 245),
    3: Machine(tipper, parts.axles(69, -112) + parts.axles(75, 86, 146, height=54), 3, 46, 245),
    4: Machine(roller, parts.axles(65, 112, width=32, height=110), 3, 155, 60),
    5: Machine(bulldozer, "", 4, 15, None, Rig(270, 440, 0.94)),
}


def assembled(level):
    machine = MACHINES[level]
    elements = machine.wheels + machine.body()
    elements += place(0, machine.figure_y * machine.rig.scale, driver(figure.REST, machine.variant))
    if machine.qvo_y is not None:
        elements += place(0, machine.qvo_y, place(*QVO_OFFSET, qvo(figure.REST)))
    return elements


def outputs():
    frames = MACHINES[1].rig.figure("qvo", lambda pose: place(*QVO_OFFSET, qvo(pose)), hit_frames=1)
    for level, machine in MACHINES.items():
        rig, variant = machine.rig, machine.variant
        frames[f"kestra_car_lv{level}.png"] = rig.body(machine.body())
        if machine.wheels:
            frames[f"kestra_car_lv{level}_wheel.png"] = rig.wheels(machine.wheels, 1, WHEELS_AT)
        frames |= rig.figure(f"kestra{variant}", partial(driver, variant=variant), hit_frames=0)
    yield Sheet("cars/kestra.plist", frames)
