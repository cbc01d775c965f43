"""Varno the boar and his roadster."""

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Sheet
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.cars.rig import LEVELS, Rig
from art.palette import BROWN, COAL, CREAM, INK, ORANGE, PAPER, PINK, RED, STEEL, WHITE
from art.palette import YELLOW
from art.shapes import blob, box, ellipse, polar, polygon, symmetric

RIG = Rig(280, 490, 0.75)
ANGER_AT = (RIG.width / 10, RIG.height / 14)
HEAD_Y = 40
HULL = blob(symmetric([(0, -108), (46, -102), (64, -66), (66, 10), (75, 90), (60, 138), (0, 147)]))
WHEELS = parts.axles(74, -52, width=28, height=56) + parts.axles(73, 100, width=34, height=66)
FITTINGS = parts.windscreen(-12, 116) + parts.magnet(0, -88, 0.66, paint=COAL)
NUMBER = detail(ellipse(0, 128, 19, 13), PAPER) + line("M-6 122h12l-8 12", INK, 4)


def head(hurt):
    ear = detail(polygon([(22, -34), (58, -56), (50, -10)], 9), BROWN.base)
    ear += flat(polygon([(34, -32), (51, -45), (47, -22)], 4), PINK.base)
    crest = polygon([(-18, -24), (-24, -54), (-9, -46), (1, -70), (10, -46), (24, -56), (17, -24),
                     (0, -16)], 3)
    outline = blob(symmetric([(0, -41), (36, -31), (52, 10), (36, 38), (0, 45)]))
    return (
        mirrored(ear)
        + figure.skull(outline, BROWN)
        + piece(crest, ORANGE)
        + figure.eyes(23, -4, 6, hurt, white=True)
        + figure.frown(22, -16)
        + (inked(box(0, 35, 36, 12, 5), PAPER, 3) if hurt else line("M-14 36q16 5 28 -2", INK, 4))
        + mirrored(inked("M19 36Q42 36 39 8Q33 24 20 24Z", CREAM.light, 3.5))
        + piece(ellipse(0, 17, 20, 14), PINK)
        + mirrored(flat(ellipse(7, 17, 3.5, 5.5), INK))
    )


def driver(pose):
    zip_fastener = line("M0 30v44", YELLOW.base, 6)
    return figure.seated(HEAD_Y, pose, head(pose.hurt), RED, BROWN, zip_fastener, scale=0.94)


def paintwork(level):
    if level == 1:
        return ""
    if level == 2:
        return line("M-12 -110V150M12 -110V150", PAPER, 13)
    tongues = symmetric([(0, -112), (70, -112), (66, -14), (52, -54), (42, -20), (29, -60),
                         (16, -28), (0, -62)])
    fire = flat(polygon(tongues, 4), ORANGE.base)
    fire += place(0, -20, flat(polygon(tongues, 4), YELLOW.base))
    return fire + (flat(box(0, 120, 170, 130), COAL.shade) if level == 5 else "")


def pipes(paint):
    headers = "".join(f"M56 {y}q20 2 23 20" for y in (-16, 2, 20))
    return mirrored(rod(headers + "M79 4V58", paint.light, 7))


def engine(paint):
    intakes = "".join(parts.exhaust(x, -52, paint, 8) for x in (-17, 0, 17))
    return piece(box(0, -52, 64, 30, 9), paint) + intakes


def body(level):
    metal = YELLOW if level == 5 else STEEL
    elements = [shadow(box(0, 20, 166, 254, 50))]
    if level == 5:
        elements.append(mirrored(parts.flame(36, 148, 32, 24)))
    elements += [
        mirrored(detail(box(36, 143, 18, 18, 5), metal.light)),
        parts.bumper(-104, 100, metal, 14),
        solid(HULL, RED, paintwork(level)),
        parts.headlamps(43, -86, 13),
        parts.tail_lamps(44, 130),
        parts.cockpit(52, 118, 120, CREAM),
    ]
    if level >= 3:
        elements.append(pipes(metal))
    if level >= 4:
        tusk = piece("M50 -72Q84 -78 72 -116Q66 -94 48 -94Z", metal if level == 5 else WHITE)
        elements += [engine(metal), mirrored(tusk), parts.spoiler(132, 156, metal, RED)]
    if level == 5:
        elements.append(both(lambda side: parts.sparkle(side * 58, 60 + side * 66, 13)))
    return "".join(elements)


def anger():
    corner = "M5 -17Q5 -5 17 -5"
    veins = (place(0, 0, line(corner, PAPER, 13), line(corner, RED.base, 6), turn=angle)
             for angle in range(15, 375, 90))
    return place(*polar(52, 48, 0, HEAD_Y), *veins)


def assembled(level):
    return WHEELS + body(level) + NUMBER + FITTINGS + driver(figure.REST)


def outputs():
    frames = {
        "varno_light.png": RIG.part(parts.beams(43, -98, 70)),
        "varno_wheel.png": RIG.wheels(WHEELS, 0.98),
        "varno_part.png": RIG.part(FITTINGS),
        "varno_word.png": RIG.part(NUMBER),
        "varno_angry.png": RIG.part(anger(), ANGER_AT),
        **RIG.figure("varno", driver, scale=1.1),
        **{f"varno_car_lv{level}.png": RIG.body(body(level)) for level in LEVELS},
    }
    yield Sheet("cars/varno.plist", frames)
