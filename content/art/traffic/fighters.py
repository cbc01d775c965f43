"""Those who come armed."""

from art.brushes import flat, inked, line, mirrored, place, shadow, solid
from art.cars import figure, parts
from art.cars.figure import Pose
from art.cars.parts import both, detail, piece, rod
from art.palette import BARK, BLUE, COAL, INK, LIME, NAVY, ORANGE, PAPER, PEACH, RED, STEEL
from art.palette import WHITE, YELLOW
from art.shapes import box, circle, ellipse, polygon, symmetric


def tinka(beat):
    """A wind-up tin doll, who punches with both front corners."""

    def fist(side):
        y = -68 + side * beat * 8
        spring = f"M{side * 40} 26" + "".join(
            f"L{side * (54 + 8 * (-1) ** turn)} {14 + (y + 6) * turn / 6:.1f}" for turn in range(7)
        )
        glove = (detail(box(0, 20, 28, 14, 4), PAPER) + piece(ellipse(0, 0, 22, 21), RED)
                 + detail(ellipse(-17, 7, 8, 10), RED.base) + parts.gloss(2, -9, 16, 90))
        return rod(spring, STEEL.light, 3) + place(side * 54, y, glove, flip=side < 0)

    fringe = detail("M-44 -44H44V-4Q14 -6 0 -24Q-14 -6 -44 -4Z", YELLOW.shade)
    head = (
        mirrored(piece(circle(27, -30, 13), YELLOW))
        + figure.skull(circle(0, 0, 37), PEACH, fringe)
        + figure.eyes(15, 4, 6)
        + figure.frown(15, -5, 14)
        + mirrored(flat(circle(24, 17, 7), RED.light))
        + line("M-8 34V21H8V34", INK, 3)
    )
    key = mirrored(detail(ellipse(16, 0, 15, 11), YELLOW.base), flat(ellipse(18, 0, 5, 4), INK))
    skirt = ellipse(0, 24, 60, 48)
    return (
        shadow(ellipse(0, 16, 62, 58), 6)
        + parts.axles(56, 48, width=20, height=44, roll=beat > 0)
        + rod("M0 60V84", YELLOW.base, 6)
        + place(0, 84, key, scale=(0.8 - beat * 0.25, 1))
        + solid(skirt, BLUE, line(ellipse(0, 18, 52, 42), PAPER, 8))
        + parts.rivets([(-20, 44), (0, 48), (20, 44)], YELLOW.base)
        + both(fist)
        + place(0, -8, figure.nodding(Pose(beat), head))
    )


def ardley(beat, swing=None):
    """A mantis with a sword; `swing` is the blade's angle during a cut."""
    angle = beat * 3 if swing is None else swing
    blade = piece("M-8 -16V-78Q-6 -92 8 -100V-16Z", WHITE, line("M3 -90V-16", STEEL.base, 4))
    sword = blade + rod("M0 -12V8", RED.base, 6) + detail(box(0, -16, 34, 9, 4), YELLOW.base)
    trail = ""
    if swing is not None and swing >= 0:
        trail = place(0, -46, flat("M-76 -62Q-48 -102 0 -100L0 -62Q-40 -84 -76 -62Z", PAPER, 0.85),
                      turn=swing)
    head = (
        mirrored(line(f"M8 -22Q16 -46 {36 + beat * 2} -44", INK, 4))
        + figure.skull(polygon([(-52, -26), (52, -26), (0, 56)], 34), LIME,
                       detail(box(0, -20, 110, 12), RED.base))
        + mirrored(detail(ellipse(28, -2, 16, 17), YELLOW.light), flat(ellipse(25, 0, 5, 8), INK))
        + figure.frown(27, -13, 30)
        + line("M-7 24q7 -6 14 0", INK, 3.5)
    )
    hull = polygon(symmetric([(44, -96), (68, -20), (62, 98)]), 24)
    robe = piece(box(0, 56, 70, 40, 16), WHITE, line("M-18 40L6 76M18 40L0 66", RED.base, 6))
    return (
        shadow(hull, 6)
        + parts.axles(63, -42, 62, width=22, height=48, roll=beat > 0)
        + solid(hull, NAVY, mirrored(line("M34 -100L56 -20L50 100", RED.base, 6)))
        + parts.cockpit(24, 100, 96, YELLOW)
        + mirrored(rod("M26 52L58 -14L8 -44", LIME.base, 10))
        + robe
        + trail
        + place(0, -46, sword, turn=angle)
        + place(0, 18, figure.nodding(Pose(beat), head))
    )


def cinder(beat):
    """A salamander astride a rocket; the game sets the torch alight."""
    hull = "M0 -140C34 -110 46 -50 46 0C46 50 40 84 30 108H-30C-40 84 -46 50 -46 0" \
           "C-46 -50 -34 -110 0 -140Z"
    spots = flat(circle(-16, -22, 6) + circle(8, -26, 4) + circle(34, 12, 5), YELLOW.base)
    head = (
        figure.skull(ellipse(0, 0, 44, 33), ORANGE, spots)
        + figure.eyes(23, -8, 7, white=True)
        + figure.frown(22, -21)
        + line("M-26 10Q0 30 26 10", INK, 4)
        + inked(f"M-4 20h8l{beat * 3} 16l-6 -4l-6 4Z", RED.base, 2.5)
    )
    torch = (
        rod("M46 -70L40 -122", BARK.light, 7)
        + place(40, -126, parts.flame(0, 0, 29, 24 + beat * 3), turn=180 + beat * 8)
        + detail(polygon([(25, -128), (55, -128), (46, -110), (34, -110)], 3), YELLOW.shade)
    )
    fin = piece(polygon([(36, 40), (70, 92), (70, 128), (28, 102)], 7), RED)
    return (
        shadow(hull, 6)
        + parts.flame(0, 112, 36 + beat * 7, 42)
        + mirrored(fin)
        + detail(box(0, 110, 54, 14, 5), STEEL.base)
        + solid(hull, COAL, detail(ellipse(0, -130, 60, 46), RED.base),
                line("M-50 84Q0 96 50 84", YELLOW.base, 9))
        + rod(f"M0 40q{beat * 20} 26 0 50", ORANGE.base, 10)
        + mirrored(rod("M12 38L40 34L42 56", ORANGE.base, 9))
        + torch
        + rod("M16 8Q62 -10 46 -76M-16 8L-46 6", ORANGE.base, 9)
        + piece(ellipse(0, 22, 23, 34), ORANGE, flat(circle(-4, 26, 6) + circle(6, 42, 5), INK))
        + place(-2, -24, figure.nodding(Pose(beat), head))
    )
