"""Vostrel the bat and his winged coupe."""

from functools import partial

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Sheet
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.cars.rig import LEVELS, Rig
from art.palette import COAL, INK, NAVY, PAPER, PINK, PLUM, PURPLE, RED, STEEL, WHITE, YELLOW
from art.shapes import blob, circle, ellipse, polygon, star, symmetric

RIG = Rig(250, 450, 0.8)
GRAND_LEVEL = 4
GRAND_WHEELS_AT = (0, 28)
HEAD_Y = 42
LAST_LEVEL_LIFT = 24 * RIG.scale
HULL = polygon(symmetric([(60, -88), (72, -20), (66, 50), (74, 134)]), 32)
WHEELS = parts.axles(67, -38, 96, height=50)
GRAND_WHEELS = parts.axles(68, -38, height=54) + parts.axles(69, 96, width=32, height=64)
CONTROL = rod("M54 112l8 -16", STEEL.light, 4) + piece(circle(63, 93, 9), RED)


def head(hurt, crowned):
    ear = piece("M12 -32Q26 -62 54 -70Q62 -34 42 -8Z", PLUM)
    ear += flat("M26 -32Q34 -50 48 -56Q51 -36 41 -22Z", PINK.base)
    outline = blob(symmetric([(0, -39), (34, -30), (49, 6), (32, 34), (0, 42)]))
    mask = flat(blob(symmetric([(0, -6), (22, -22), (41, 4), (27, 30), (0, 38)])), PINK.light)
    crown = piece(polygon([(-17, -32), (-22, -58), (-9, -48), (0, -64), (9, -48), (22, -58),
                           (17, -32)], 2), YELLOW)
    return (
        mirrored(ear)
        + figure.skull(outline, PLUM, mask)
        + figure.eyes(20, -1, 7, hurt, white=True)
        + mirrored(inked("M6 25l4 12l5 -14Z", PAPER, 2))
        + (figure.mouth(24, hurt) if hurt else line("M-18 21Q0 31 18 21", INK, 4))
        + figure.nose(14, 6, PLUM.base)
        + (crown if crowned else "")
    )


def driver(pose, crowned=False):
    collar = detail(polygon([(0, 56), (44, 52), (66, -2), (30, 14)], 5), RED.base)
    hem = "q18 -12 34 0q18 -12 36 0q16 -12 34 0"
    cape = piece(f"M-44 40L{-52 + pose.sway * 4} 88{hem}L44 40Z", COAL)
    shirt = flat(polygon([(-14, 36), (14, 36), (0, 72)]), PAPER)
    seated = figure.seated(0, pose, head(pose.hurt, crowned), NAVY, WHITE, shirt)
    return place(0, HEAD_Y, cape, mirrored(collar), seated, scale=0.9)


def wings(grand):
    membrane = "M0 -30Q26 -66 58 -60Q48 -34 60 -8Q40 -4 44 26Q22 20 16 52L0 40Z"
    ribs = line("M0 -24L58 -58M0 -24L58 -8M0 -24L43 24", YELLOW.base if grand else PLUM.light, 4)
    wing = piece(membrane, RED if grand else PLUM, ribs)
    return mirrored(place(56, 34, wing, scale=1.05 if grand else 0.8))


def ornament(level):
    """On the bonnet: the magnet, which then gains wings and a jewel."""
    feather = piece("M10 -52Q22 -72 42 -66Q36 -58 38 -48Q28 -52 24 -42Z", WHITE)
    jewels = mirrored(detail(star(50, -28, 11, 7, 4), RED.light))
    return (
        (mirrored(feather) if level >= 2 else "")
        + (jewels if level >= 3 else "")
        + parts.magnet(0, -58, 0.72)
    )


def body(level):
    metal = YELLOW if level >= GRAND_LEVEL else STEEL
    markings = []
    if level >= 3:
        markings.append(flat(polygon(symmetric([(44, -90), (24, -10), (40, 140)])), NAVY.shade))
    if level >= 2:
        markings.append(mirrored(line("M44 -90L24 -10L40 140", metal.light, 5)))
    elements = [shadow(HULL), parts.bumper(-84, 112, metal, 14)]
    if level == 5:
        elements.append(mirrored(parts.flame(30, 134, 40, 26, PURPLE)))
    elements += [
        solid(HULL, PURPLE, *markings),
        both(lambda side: parts.lamp(side * 48, -74, 11, PINK if level == 5 else YELLOW)),
        parts.tail_lamps(34, 130),
        parts.cockpit(52 - (LAST_LEVEL_LIFT if level == 5 else 0), 116, 112, metal),
    ]
    if level < 5:
        elements.append(parts.windscreen(-10, 108, PINK))
    if level >= 3:
        fin = piece(polygon([(50, 88), (76, 112), (78, 150), (52, 128)], 5), metal)
        elements.append(mirrored(fin))
    if level >= GRAND_LEVEL:
        elements.append(ornament(level))
    if level == 5:
        elements += [detail(ellipse(0, 119, 11, 13), RED.base), parts.sparkle(-60, -44, 14)]
    return "".join(elements)


def assembled(level):
    grand = level >= GRAND_LEVEL
    return (
        (GRAND_WHEELS if grand else WHEELS)
        + wings(grand=level == 5)
        + body(level)
        + ("" if grand else ornament(level) + CONTROL)
        + place(0, -LAST_LEVEL_LIFT if level == 5 else 0, driver(figure.REST, crowned=grand))
    )


def outputs():
    frames = {
        "vost_wheel.png": RIG.wheels(WHEELS, 0.92),
        "vost_wheel2.png": RIG.wheels(GRAND_WHEELS, 0.97, GRAND_WHEELS_AT),
        "vost_control.png": RIG.part(CONTROL),
        "vost_wing.png": RIG.part(wings(grand=False)),
        "vost_wing2.png": RIG.part(wings(grand=True)),
        **RIG.figure("vost1", driver, hit_frames=1),
        **RIG.figure("vost2", partial(driver, crowned=True), hit_frames=1),
    }
    for level in LEVELS:
        frames[f"vost_car_lv{level}.png"] = RIG.body(body(level))
        if level < GRAND_LEVEL:
            frames[f"vost_part1_lv{level}.png"] = RIG.part(ornament(level))
    yield Sheet("cars/vostrel.plist", frames)
