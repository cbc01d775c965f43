"""The opening comic and the title pictures."""

from art.brushes import place
from art.canvas import canvas
from art.scenery.vista import WIDTH

_PIXELS_ACROSS = 1920


def full_screen(height, *elements):
    """Elements laid out on the screen's width and `height`, as a picture of a modest size."""
    scale = _PIXELS_ACROSS / WIDTH
    return canvas(_PIXELS_ACROSS, round(height * scale), place(0, 0, *elements, scale=scale))
