"""Turns parts drawn in race size around the car's centre into the frames the game assembles."""

from typing import NamedTuple

from art.brushes import place
from art.canvas import centred
from art.cars.figure import HIT_POSES, IDLE_POSES

LEVELS = range(1, 6)
_OVERHANG = 160


class Rig(NamedTuple):
    """The size of a car's body frame, and the scale at which the game shows that frame."""

    width: int
    height: int
    scale: float

    def body(self, elements):
        return centred(self.width, self.height, place(0, 0, elements, scale=1 / self.scale))

    def part(self, elements, at=(0, 0), scale=1):
        """A frame that the game scales by `scale` and puts `at` frame pixels from the centre.

        Both are undone here, so the part ends up exactly where it was drawn.
        """
        in_pixels = place(-at[0], -at[1], place(0, 0, elements, scale=1 / self.scale))
        return centred(
            self.width + _OVERHANG,
            self.height + _OVERHANG,
            place(0, 0, in_pixels, scale=1 / scale),
        )

    def wheels(self, elements, squeeze, at=(0, 0)):
        """The wheels' frame, whose width the game bounces around the factor `squeeze`."""
        return self.part(place(0, 0, elements, scale=(1 / squeeze, 1)), at)

    def figure(self, prefix, draw, hit_frames=3, **placing):
        """The idle and hit frames of the figure that `draw(pose)` returns."""
        series = {"p": IDLE_POSES, "pb": HIT_POSES[:hit_frames]}
        return {
            f"{prefix}_{kind}{number}.png": self.part(draw(pose), **placing)
            for kind, poses in series.items()
            for number, pose in enumerate(poses, 1)
        }
