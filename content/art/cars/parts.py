"""The spare-parts box that all cars and all traffic are built from."""

from art.brushes import clipped, flat, identifier, inked, line, mirrored, place, solid, tube
from art.palette import COAL, INK, ORANGE, PAPER, RED, SKY, STEEL, WHITE, YELLOW
from art.shapes import box, circle, ellipse, polygon, star

FINE = 4


def piece(shape, paint, *markings):
    """A shaded part too small for the full outline."""
    return solid(shape, paint, *markings, depth=5, outline=FINE)


def detail(shape, colour):
    return inked(shape, colour, FINE)


def rod(shape, colour, width):
    return tube(shape, colour, width, FINE)


def both(draw):
    """`draw(side)` for the left (-1) and the right (1); unlike a mirror image, lit alike."""
    return draw(-1) + draw(1)


def tyre(x, y, width=26, height=58, roll=0):
    """`roll` moves the tread on by that many half grooves."""
    top = y - height / 2 + 7 * (roll % 2)
    grooves = "".join(f"M{x - width / 2} {top + d}h{width}" for d in range(4, int(height), 14))
    return piece(box(x, y, width, height, 10), COAL, line(grooves, INK, 3, 0.7))


def axles(x, *rows, **size):
    return "".join(tyre(side * x, y, **size) for y in rows for side in (-1, 1))


def lamp(x, y, radius=12, paint=YELLOW):
    return detail(circle(x, y, radius), paint.light) + flat(
        circle(x + radius * 0.1, y + radius * 0.15, radius * 0.5), paint.base
    )


def headlamps(x, y, radius=12):
    return both(lambda side: lamp(side * x, y, radius))


def tail_lamps(x, y):
    return mirrored(detail(box(x, y, 22, 12, 6), RED.base))


def beams(x, y, reach, colour=YELLOW.light):
    """The soft light that two headlamps throw ahead."""
    name = identifier("beam", colour)
    fade = (
        f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{colour}" stop-opacity="0"/>'
        f'<stop offset="1" stop-color="{colour}"/></linearGradient>'
    )
    cone = polygon([(x - 11, y), (x - 32, y - reach), (x + 32, y - reach), (x + 11, y)])
    return fade + mirrored(flat(cone, f"url(#{name})", 0.75))


def bumper(y, width, paint=STEEL, thickness=16):
    return piece(box(0, y, width, thickness, thickness / 2), paint)


def glass(shape, x, y, paint=SKY):
    """A pane with two glints around (x, y)."""
    glints = line(f"M{x + 14} {y - 30}l-28 60", PAPER, 9, 0.8)
    glints += line(f"M{x + 29} {y - 30}l-28 60", PAPER, 4, 0.8)
    return flat(shape, paint.base) + clipped(shape, glints) + line(shape, INK, FINE)


def windscreen(y, width, paint=SKY):
    half = width / 2
    shape = f"M{-half} {y}Q0 {y - 34} {half} {y}l-8 20Q0 {y - 4} {8 - half} {y + 20}Z"
    return glass(shape, -half * 0.5, y, paint)


def cockpit(y, width, height, rim=WHITE):
    """The dark well that a driver sits in."""
    radius = min(width, height) * 0.36
    return piece(box(0, y, width, height, radius), rim) + detail(
        box(0, y, width - 18, height - 18, radius - 8), COAL.shade
    )


def magnet(x, y, scale=1, turn=0, paint=RED):
    """A horseshoe magnet with its poles up."""
    bend = "M-22 -20V2a22 22 0 0 0 44 0V-20H8V2a8 8 0 0 1 -16 0V-20Z"
    poles = flat(box(0, -15, 50, 12), PAPER) + line("M-22 -9H22", INK, 3)
    return place(x, y, piece(bend, paint, poles), scale=scale, turn=turn)


def flame(x, y, length, width=26, paint=ORANGE):
    """A jet that burns down from (x, y)."""

    def tongue(long, wide):
        return (
            f"M{x - wide / 2} {y}q{-wide * 0.2} {long * 0.55} {wide / 2} {long}"
            f"q{wide * 0.7} {-long * 0.45} {wide / 2} {-long}Z"
        )

    return detail(tongue(length, width), paint.base) + flat(
        tongue(length * 0.62, width * 0.55), YELLOW.light
    )


def booster(x, y, paint, length=56, width=28):
    """A small rocket, lit."""
    end = y + length / 2
    band = flat(box(x, y, width, 9), PAPER)
    return (
        flame(x, end + 2, width * 1.2, width * 0.7)
        + detail(box(x, end, width - 4, 12, 3), COAL.base)
        + piece(box(x, y, width, length, width / 2.2), paint, band)
    )


def exhaust(x, y, paint=STEEL, radius=11):
    """An upright pipe."""
    return detail(circle(x, y, radius), paint.light) + flat(circle(x, y, radius * 0.5), INK)


def spoiler(y, width, paint, tips):
    return piece(box(0, y, width, 22, 8), paint) + both(
        lambda side: piece(box(side * (width / 2 - 3), y, 13, 34, 6), tips)
    )


def sparkle(x, y, radius=12, colour=PAPER):
    return flat(star(x, y, radius, radius * 0.3, 4, 1), colour)


def rivets(points, colour=STEEL.light):
    return "".join(inked(circle(x, y, 4), colour, 2) for x, y in points)


def hazard_stripes(y, height, colour=INK):
    """Slanted bars across a whole vehicle, to be used as a marking."""
    bars = "".join(f"M{x} {y + height / 2}l{height * 0.7} {-height}h15l{-height * 0.7} {height}Z"
                   for x in range(-220, 220, 32))
    return flat(bars, colour)


def gloss(x, y, length, turn=0):
    return place(x, y, flat(ellipse(0, 0, 4, length / 2), PAPER, 0.7), turn=turn)
