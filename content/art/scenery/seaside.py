"""Boats and the furniture of a harbour."""

from art.brushes import flat, line, place
from art.palette import BROWN, COAL, CREAM, ORANGE, RED, SAND, SKY, SLATE, STEEL, WHITE, YELLOW
from art.scenery.country import door
from art.scenery.pen import detail, dots, footing, halo, part, puff, rod, stroke, upright
from art.scenery.rocks import stones
from art.shapes import box, circle, ellipse, polygon, symmetric


def _wash(radius):
    ring = ellipse(0, 0, radius, radius * 0.2)
    return flat(ring, SKY.base, 0.5) + line(ring, SKY.light, 4)


def _hull(paint):
    band = line("M-130-40Q0-22 130-50", CREAM.light, 9)
    return part("M-112-52Q0-36 124-64Q108-6 70 4H-80Q-108-10-112-52Z", paint, band)


def sailing_boat(paint):
    stripes = line("M-110-112H0M-110-166H0", paint.base, 22)
    return (
        _wash(136)
        + rod("M0-40V-262", BROWN, 5)
        + part("M-10-244Q-84-170-100-70H-10Z", WHITE, stripes, depth=7)
        + part("M10-226Q84-160 100-78L10-68Z", CREAM, depth=7)
        + detail("M3-268l38 11l-38 11Z", RED)
        + _hull(paint)
    )


def tug(paint):
    smoke = flat(puff(-62, -204, 20, 15, 6) + puff(-104, -232, 13, 10, 6), WHITE.light)
    return (
        _wash(136)
        + smoke
        + part(upright(-36, -100, 36, 72), YELLOW, line("M-60-156h50", COAL.base, 12), depth=6)
        + part(upright(0, -36, 132, 80, 10), WHITE, depth=7)
        + detail(box(0, -118, 150, 16, 8), paint)
        + detail(dots([(-38, -82), (0, -82), (38, -82)], 12), SKY)
        + _hull(paint)
        + place(-40, -24, life_ring(), scale=0.7)
    )


def life_ring():
    return rod(circle(0, 0, 21), WHITE, 11) + line("M0-21h1M0 21h1M-21 0v1M21 0v1", RED.base, 13)


def buoy(paint):
    band = line("M-30-36h60", WHITE.light, 14)
    cone = part(polygon(symmetric([(9, -64), (24, -6)]), 4), paint, band, depth=5)
    lamp = detail(circle(0, -72, 9), YELLOW)
    return _wash(52) + cone + detail(box(0, -4, 64, 16, 8), paint) + lamp


def lighthouse():
    bands = "".join(flat(f"M-80 {y}l160-26v42l-160 26Z", RED.base) for y in (-116, -202))
    shade = flat("M20-260H80V0H36Z", SLATE.shade, 0.2)
    return (
        _wash(170)
        + part(ellipse(0, -16, 130, 42), SAND)
        + halo(0, -296, 100, YELLOW.light)
        + part(polygon(symmetric([(36, -260), (60, -18)]), 6), WHITE, bands, shade, depth=4)
        + place(0, -18, door(0), scale=0.8)
        + detail(upright(0, -264, 54, 56), YELLOW)
        + line("M-10-318v52M10-318v52", YELLOW.shade, 3)
        + detail(box(0, -262, 100, 16, 6), SLATE)
        + part("M-40-318Q-30-356 0-362Q30-356 40-318Z", RED, depth=6)
        + place(-96, 6, stones(STEEL), scale=0.8)
        + place(96, 10, stones(STEEL), scale=0.6, flip=True)
    )


def container(paint):
    ribs = line("".join(stroke(x, -62, x, -14) for x in range(-66, 67, 22)), paint.shade, 5)
    return part(upright(0, 0, 176, 76), paint, ribs, depth=6)


def cargo(*paints):
    """A stack of containers, from the bottom up."""
    stack = (place(18 * (i % 2), -76 * i, container(paint)) for i, paint in enumerate(paints))
    return footing(116) + "".join(stack)


def crane():
    mast = "M-26-20V-290H26V-20L-26-74L26-128L-26-182L26-236L-26-290"
    jib = "M-80-290H190L0-346L-80-290M0-346V-290M70-325V-290"
    return (
        footing(76)
        + line("M160-290v90M130-166l30-34l30 34", COAL.base, 4)
        + part(upright(160, -112, 76, 56), RED, depth=6)
        + rod(mast + jib, YELLOW, 8)
        + part(upright(0, 0, 110, 34), SLATE, depth=6)
        + part(upright(-6, -226, 84, 62, 10), ORANGE, depth=6)
        + detail(box(10, -260, 34, 28, 5), SKY)
    )


def pile():
    """A mooring post with its rope."""
    post = part(upright(0, 6, 34, 58, 10), BROWN, depth=6) + detail(ellipse(0, -48, 17, 8), SAND)
    return post + rod("M-17-24q17 10 34 0", CREAM, 4)


def gull():
    return (
        _wash(40)
        + detail("M22-40l20 6l-20 6Z", ORANGE)
        + detail("M-36-26Q-14-18 0-24C-6-56 30-56 26-28Q34 4-4 2Q-28 2-36-26Z", WHITE)
        + flat("M-24-16Q-4-22 10-14Q-6 2-24-16Z", STEEL.shade)
        + flat(circle(16, -38, 3), COAL.shade)
    )


def jetty():
    """A landing stage, lying to the right of (0, 0)."""
    boards = "".join(detail(box(x, 0, 30, 96, 4), SAND) for x in range(15, 300, 30))
    posts = place(284, -36, pile()) + place(284, 62, pile())
    return flat(box(156, 16, 310, 100, 10), COAL.shade, 0.25) + boards + posts
