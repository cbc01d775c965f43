"""Shapes and things that turn up in more than one place on the road."""

import math

from art.brushes import line, place
from art.cars.figure import eye
from art.cars.parts import piece
from art.palette import BLUE, INK
from art.shapes import ellipse, polar, polygon


def puff(x, y, rx, ry, lobes):
    """The scalloped outline of wool, steam or a cloud."""
    unit = [polar(1, (index + 0.5) * 360 / lobes) for index in range(lobes + 1)]
    points = [(x + dx * rx, y + dy * ry) for dx, dy in unit]
    path = f"M{points[0][0]:.2f} {points[0][1]:.2f}"
    for start, end in zip(points, points[1:]):
        radius = math.dist(start, end) * 0.58
        path += f"A{radius:.2f} {radius:.2f} 0 0 1 {end[0]:.2f} {end[1]:.2f}"
    return path + "Z"


def fish(x, y, scale=1, turn=0, paint=BLUE):
    return place(
        x, y,
        piece(polygon([(14, 0), (38, -18), (33, 0), (38, 18)], 4), paint),
        piece(polygon([(-14, -14), (4, -28), (10, -10)], 4), paint),
        piece(ellipse(-7, 0, 29, 19), paint),
        line("M-8 -10q7 10 0 20", INK, 3),
        eye(-21, -3, 4, white=True),
        scale=scale, turn=turn,
    )
