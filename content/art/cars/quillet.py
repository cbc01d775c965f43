"""Quillet the hedgehog and his boat-tailed racer."""

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.canvas import Sheet, centred
from art.cars import figure, parts
from art.cars.parts import both, detail, piece, rod
from art.cars.rig import LEVELS, Rig
from art.palette import BARK, BROWN, CREAM, GREEN, LIME, PINE, RED, SAND, STEEL, YELLOW
from art.shapes import blob, box, circle, ellipse, polygon, star, symmetric

RIG = Rig(260, 520, 0.7)
BALL_SIZE = 50
BALL_Y = (1.5 * BALL_SIZE - RIG.height / 2) * RIG.scale
HEAD_Y = 18
HULL = blob(symmetric([(0, -146), (32, -138), (46, -80), (63, 8), (50, 92), (22, 154), (0, 168)]))
HAT = place(
    0, HEAD_Y - 30,
    piece(ellipse(0, 0, 42, 12), PINE),
    piece("M-24 -2L-29 -54Q0 -66 29 -54L24 -2Q0 6 -24 -2Z", PINE,
          line("M-30 -14Q0 -4 30 -14", YELLOW.base, 12)),
    detail(ellipse(0, -55, 29, 8), PINE.light),
    turn=-5,
)
BALL = piece(circle(0, 0, 14.5), RED) + parts.gloss(-5, -4, 10, 30)


def head(hurt):
    face = blob(symmetric([(0, -24), (22, -33), (42, -4), (34, 28), (0, 41)]))
    return (
        figure.skull(star(0, -3, 72 if hurt else 63, 47, 15, 3), BARK)
        + figure.ears(38, -22, 10, CREAM)
        + piece(face, CREAM)
        + figure.eyes(18, 1, 7, hurt)
        + ("" if hurt else line(circle(18, 1, 13) + "M30 6q8 14 3 24", YELLOW.shade, 3.5))
        + figure.cheeks(26, 19)
        + figure.nose(15, 7)
        + figure.mouth(24, hurt, 9)
    )


def driver(pose):
    bow = inked(polygon([(0, 0), (17, -9), (17, 9), (0, 0), (-17, -9), (-17, 9)], 2), RED.base, 3)
    seated = figure.seated(HEAD_Y, pose, head(pose.hurt), PINE, CREAM, scale=0.92)
    return seated + place(0, HEAD_Y + 54, bow)


def deck(level):
    """Stripes from level 2 on, a planked tail from level 3 on."""
    if level == 1:
        return ""
    stripe = line("M0 -150V170", (YELLOW if level == 5 else CREAM).base, 26)
    if level == 2:
        return stripe
    planks = line("M-30 90V170M-15 90V170M0 90V170M15 90V170M30 90V170", BROWN.base, 3)
    return stripe + detail(box(0, 130, 150, 90), SAND.base) + planks


def mudguards(paint):
    def guard(x, y):
        drop = blob([(x, y - 34), (x + 13, y - 16), (x + 9, y + 18), (x, y + 40), (x - 9, y + 18),
                     (x - 13, y - 16)])
        return piece(drop, paint)

    return both(lambda side: guard(side * 50, -84) + guard(side * 54, 92))


def body(level):
    metal = YELLOW if level >= 4 else STEEL
    elements = [
        shadow(HULL),
        parts.axles(48, -86, width=22, height=54),
        parts.axles(52, 90, width=22, height=56),
    ]
    if level == 5:
        feathers = (place(20, 112, piece(ellipse(0, 32, 11, 32), paint), turn=turn)
                    for turn, paint in ((-48, LIME), (-28, YELLOW), (-8, CREAM)))
        elements.append(mirrored(*feathers))
    elements += [parts.bumper(-142, 76, metal, 13), solid(HULL, GREEN, deck(level))]
    if level >= 3:
        elements.append(mudguards({3: GREEN, 4: CREAM, 5: YELLOW}[level]))
    if level >= 2:
        elements.append(mirrored(rod("M46 -46Q66 -36 67 -8V34", metal.light, 5)))
    elements += [
        parts.headlamps(31, -124, 11),
        parts.cockpit(30, 108, 116, metal),
        parts.windscreen(-38, 92),
    ]
    if level >= 4:
        elements.append(piece(box(0, 152, 12, 40, 6), YELLOW))
    elements.append(parts.magnet(0, 116, 0.72))
    if level == 5:
        elements += [mirrored(flat(star(28, -96, 8, 4), YELLOW.light)),
                     parts.sparkle(-52, -102, 14), parts.sparkle(56, 76, 12)]
    return "".join(elements)


def assembled(level):
    return body(level) + driver(figure.REST) + HAT + place(0, BALL_Y, BALL)


def outputs():
    frames = {
        "quillet_ball.png": centred(BALL_SIZE, BALL_SIZE, place(0, 0, BALL, scale=1 / RIG.scale)),
        "quillet_hat.png": RIG.part(HAT),
        **RIG.figure("quillet", driver),
        **{f"quillet_car_lv{level}.png": RIG.body(body(level)) for level in LEVELS},
    }
    yield Sheet("cars/quillet.plist", frames)
