"""Stone and still water."""

from art.brushes import flat, line, place
from art.palette import GREEN, PINK
from art.scenery.pen import detail, footing, part
from art.scenery.plants import flower
from art.shapes import blob, ellipse, polygon

_CLIFF = [(-150, 6), (-112, -70), (-100, -230), (-30, -240), (-18, -196), (96, -196), (110, -76)]
_BUTTE = polygon([*_CLIFF, (152, 6), (0, 24)], 14)


def pebbles(colour):
    return flat(ellipse(0, 0, 12, 8) + ellipse(22, 10, 7, 5) + ellipse(-12, 18, 6, 4), colour)


def crack(colour):
    return line("M-30-44l18 26l-8 22l22 20l4 26M-20 4l-22 12", colour, 4)


def stones(paint):
    large = polygon([(-56, 4), (-46, -46), (-6, -66), (34, -46), (44, 4)], 14)
    small = polygon([(18, 12), (28, -20), (58, -24), (72, 12)], 10)
    return footing(70) + part(large, paint, depth=12) + part(small, paint, depth=7)


def _strata(paint):
    beds = [(-170, paint.light, 14), (-124, paint.shade, 8), (-84, paint.light, 20)]
    beds.append((-36, paint.shade, 10))
    return "".join(line(f"M-220 {y}q110 16 220 6t220 0", tone, w, 0.6) for y, tone, w in beds)


def butte(paint):
    return footing(170) + part(_BUTTE, paint, _strata(paint), depth=30)


def far_butte(colour):
    return place(0, 0, flat(_BUTTE, colour), scale=(1.5, 1))


def cairn(paint):
    """Slabs that the wind has left balanced on each other."""
    slab = part(polygon([(-84, 4), (-74, -46), (10, -58), (72, -48), (88, 4)], 18), paint, depth=14)
    pile = [(0, 0, 1, 0), (12, -52, 0.7, 5), (-6, -90, 0.95, -6), (-16, -142, 0.5, -4)]
    return footing(100) + "".join(
        place(x, y, slab, scale=scale, turn=turn) for x, y, scale, turn in pile
    )


def arch(paint):
    shape = (
        "M-190 6Q-160-60-156-150Q-140-250 0-246Q150-250 160-150Q160-60 192 6Q130 20 80 6"
        "Q96-164 0-168Q-96-164-84 6Q-130 20-190 6Z"
    )
    feet = place(-136, 4, footing(76)) + place(136, 4, footing(76))
    return feet + part(shape, paint, _strata(paint), depth=22)


def ripple(colour):
    return line("M-36 0q12 12 24 0q12 12 24 0q12 12 24 0", colour, 5)


def lily():
    return detail("M0 0L24-8A26 16 0 1 0 25 5Z", GREEN) + place(-6, -6, flower(PINK.light))


def pond(water, shore):
    shape = blob([(-170, 0), (-110, -84), (10, -76), (130, -92), (176, 0), (90, 84), (-70, 76)])
    ripples = place(-60, -26, ripple(water.light)) + place(50, 44, ripple(water.light))
    lilies = place(86, -36, lily()) + place(-84, 32, lily())
    return line(shape, shore, 34) + part(shape, water) + ripples + lilies
