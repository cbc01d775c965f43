"""A figure and the parts that all figures are built from."""

import math
from typing import Callable, NamedTuple

from art.brushes import OUTLINE, flat, inked, line, mirrored, place, solid
from art.palette import INK
from art.shapes import circle, polar, polyline


class Figure(NamedTuple):
    """A character around the origin. The head and the face share coordinates of their own."""

    body: str
    head: str
    face: Callable  # from a mood to everything on the head that moves or covers what moves
    head_at: tuple = (0, -66)
    head_scale: float = 1
    tilt: float = 0

    def _on_neck(self, elements):
        return place(*self.head_at, elements, scale=self.head_scale, turn=self.tilt)

    def faceless(self):
        return self.body + self._on_neck(self.head)

    def features(self, mood):
        return self._on_neck(self.face(mood))

    def whole(self, mood):
        return self.faceless() + self.features(mood)


def taper(*joints):
    """A smooth outline with round ends around a chain of (x, y, radius)."""
    left, right, headings = [], [], []
    for i, (x, y, radius) in enumerate(joints):
        before, after = joints[max(i - 1, 0)], joints[min(i + 1, len(joints) - 1)]
        heading = math.degrees(math.atan2(after[0] - before[0], before[1] - after[1]))
        headings.append(heading)
        left.append(polar(radius, heading - 90, x, y))
        right.append(polar(radius, heading + 90, x, y))

    def cap(joint, heading):
        return [polar(joint[2], heading + turn, *joint[:2]) for turn in (-45, 0, 45)]

    tip, root = cap(joints[-1], headings[-1]), cap(joints[0], headings[0] + 180)
    return _even_blob([*left, *tip, *reversed(right), *root])


def _even_blob(points):
    """A smooth closed outline without loops where a long edge meets a short one."""

    def handle(point, before, after, reach):
        share = reach / 3 / (math.dist(before, after) or 1)
        x, y = (p + (a - b) * share for p, a, b in zip(point, after, before))
        return f"{x:.1f} {y:.1f}"

    ring = [points[-1], *points, points[0], points[1]]
    path = "M{:.1f} {:.1f}".format(*points[0])
    for a, b, c, d in zip(ring, ring[1:], ring[2:], ring[3:]):
        reach = math.dist(b, c)
        path += f"C{handle(b, a, c, reach)} {handle(c, d, b, reach)} {c[0]:.1f} {c[1]:.1f}"
    return path + "Z"


def limb(paint, *joints, markings=""):
    """An arm, a leg, an ear or a tail through (x, y, radius) joints."""
    return solid(taper(*joints), paint, markings, depth=7)


def ball(x, y, radius, paint, *markings):
    return solid(circle(x, y, radius), paint, *markings, depth=radius / 5)


def fist(paint):
    """A closed hand with the wrist below it."""
    shape = "M-24 -12Q-24 -26 -10 -25Q0 -29 10 -25Q26 -26 26 -8Q28 24 0 24Q-26 24 -24 -12Z"
    return solid(shape, paint, depth=5) + line("M-8 -24V-10M9 -24V-10M-22 -2Q0 -4 2 8", width=4)


def thumbs_up(paint):
    shape = "M-26 -8Q-24 -19 -4 -18Q-8 -50 8 -48Q20 -46 20 -20"
    shape += "Q34 0 24 18Q4 32 -20 24Q-30 14 -26 -8Z"
    return solid(shape, paint, depth=5) + line("M-25 -3H-6M-25 11H-6", width=4)


def open_hand(paint):
    """A hand with spread fingers that point up; the thumb is on the right."""
    fingers = "".join(
        polyline([(0, 4), polar(length, angle)])
        for length, angle in ((28, -42), (33, -8), (30, 27), (25, 88))
    )
    palm = circle(0, 2, 18)
    return (
        line(fingers, INK, 13 + 2 * OUTLINE)
        + line(palm, INK, 2 * OUTLINE)
        + line(fingers, paint.base, 13)
        + flat(palm, paint.base)
        + line("M-8 8Q0 1 9 8", paint.shade, 4)
    )


def shoe(upper, sole):
    """A shoe that points left, with the ankle above the origin."""
    shape = "M24 -18Q32 4 28 22H-48Q-56 -8 -26 -10Q-16 -12 -12 -20Z"
    return solid(shape, upper, inked("M-60 10H40V30H-60Z", sole, 4), depth=5)


def paw(paint):
    """A bare foot that points left, with the ankle above the origin."""
    shape = "M22 -14Q36 22 10 22H-38Q-56 20 -48 2Q-38 -14 -8 -16Z"
    return solid(shape, paint, depth=5) + line("M-34 20Q-36 10 -30 4M-16 20Q-18 12 -13 6", width=4)


def standing(trousers, foot, stance=48, girth=26):
    """Two legs under a torso that ends at about y = 200, the toes turned out."""
    leg = limb(trousers, (-stance * 0.75, 180, girth + 4), (-stance, 228, girth - 4))
    half = leg + place(-stance - 2, 250, foot)
    return mirrored(half)
