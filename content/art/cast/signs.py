"""The signs that hang around a portrait's head, and the daze that replaces a portrait."""

from art.brushes import flat, inked, line, place, solid, tube
from art.canvas import Sheet, centred
from art.cast import PORTRAIT_SIZE
from art.cast.face import drop
from art.cast.props import billow, sparkle
from art.palette import LIME, NAVY, ORANGE, PAPER, PINK, PURPLE, SKY, WHITE, YELLOW
from art.shapes import circle, curve, polar, polygon, star


def _laugh():
    """Drawn behind the speaker's head, since the game mirrors it to the front."""
    ray = polygon([(-4, -36), (-15, -88), (15, -88), (4, -36)], 7)
    rays = ((4, YELLOW), (38, ORANGE), (72, YELLOW))
    return "".join(place(112, -146, solid(ray, paint, depth=4), turn=turn) for turn, paint in rays)


def _star():
    big = solid(star(0, 0, 50, 26, 5, 8), YELLOW, depth=7)
    return place(-156, -196, big, turn=-14) + sparkle(-186, -124, 22) + sparkle(-100, -248, 20)


def _think():
    cloud = solid(billow(48, 34, 8, 20), WHITE, depth=5)
    dots = "".join(flat(circle(x, 0, 8), NAVY.base) for x in (-26, 0, 26))
    bubbles = inked(circle(-14, 66, 12), PAPER, 5) + inked(circle(0, 94, 7), PAPER, 5)
    return place(-144, -226, cloud, dots, bubbles)


def _worry():
    drops = ((150, -176, 1.9, 28), (186, -122, 1.2, 62), (104, -222, 1.1, 4))
    return "".join(place(x, y, drop(), scale=size, turn=turn + 180) for x, y, size, turn in drops)


def _spiral(radius, turns):
    steps = int(turns * 12)
    return curve([polar(radius * i / steps, i * 30) for i in range(steps + 1)])


def _daze():
    whirl = tube(_spiral(186, 4.6), PURPLE.light, 16)
    eye = inked(circle(0, 0, 34), PAPER) + line(_spiral(27, 2.25), width=5)
    queasy = (
        solid(billow(108, 92, 9), LIME)
        + place(-46, -16, eye, scale=0.9)
        + place(32, -20, eye, turn=140)
        + inked("M8 44V68Q22 88 36 66V44Z", PINK.base, 5)
        + line("M-52 48q12 -16 24 0t24 0t24 0t24 0")
    )
    stars = ((-158, -112, 40, YELLOW), (150, -150, 32, PINK), (164, 96, 36, YELLOW),
             (-142, 128, 26, SKY), (-24, -204, 22, PURPLE))
    return place(
        0,
        -30,
        whirl,
        place(0, 0, queasy, turn=-10),
        *(place(x, y, solid(star(0, 0, r, r / 2, 5, 5), paint, depth=5), turn=x)
          for x, y, r, paint in stars),
    )


def outputs():
    signs = {"laugh": _laugh, "star": _star, "think": _think, "worry": _worry, "puke": _daze}
    frames = {f"{name}.png": centred(*PORTRAIT_SIZE, draw()) for name, draw in signs.items()}
    yield Sheet("charaAndScene/expression.plist", frames)
