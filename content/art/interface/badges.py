"""Badges, the point counter and the tips' pointer."""

from art.brushes import inked, line, place, solid
from art.canvas import Picture, centred
from art.interface import icons
from art.interface.kit import board, caption
from art.palette import BLUE, GREEN, PAPER, RED, YELLOW
from art.shapes import box, circle, polygon, symmetric


def _new():
    tag = solid(box(0, 0, 164, 62, 31), RED, depth=5)
    return centred(180, 78, tag, caption("NEW", 0, -3, 44, 130))


def _cleared():
    plate = box(0, 0, 300, 96, 26)
    stamp = [
        solid(plate, GREEN, line(box(0, 0, 278, 74, 16), PAPER, 4, 0.8), depth=5),
        caption("CLEAR!", 26, -3, 54, 215),
        place(-128, -4, icons.gold_star(), scale=0.95, turn=-12),
    ]
    return centred(370, 160, place(10, 0, *stamp, turn=-7))


def _crown():
    points = symmetric([(0, -62), (34, -4), (78, -44), (62, 52)])
    pearls = [inked(circle(x, y, 13), PAPER) for x, y in ((-78, -46), (0, -64), (78, -46))]
    band = solid(box(0, 54, 176, 52, 18), RED, depth=5) + caption("BEST", 0, 51, 40, 140)
    jewel = inked(polygon([(0, -22), (14, -2), (0, 18), (-14, -2)]), BLUE.light, 5)
    crown = [solid(polygon(points, 5), YELLOW), *pearls, jewel, band]
    return centred(220, 190, place(0, 0, *crown, turn=-8))


def _point_counter():
    coin = place(-178, 0, icons.coin(), scale=1.2)
    return centred(480, 124, place(14, 0, board(452, 116, rim=14)), coin)


def _pointer():
    """Points up. Large, since the tips shrink it to about a third."""
    return centred(400, 420, place(0, 8, icons.upgrade(), scale=3.7))


def outputs():
    yield Picture("imgs/NEW.png", _new())
    yield Picture("imgs/NEW1.png", _new())
    yield Picture("backgrounds/cleared.png", _cleared())
    yield Picture("imgs/new_record.png", _crown())
    yield Picture("charaAndScene/point.png", _point_counter())
    yield Picture("imgs/here.png", _pointer())
