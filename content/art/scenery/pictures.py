"""The files made of each stage: its road, its picture and a background for the staff roll."""

from art.brushes import line, place, tube
from art.canvas import Picture, canvas
from art.interface.kit import screw
from art.palette import CREAM
from art.scenery import STAGES, backdrop, vista
from art.shapes import box


def _reduced(width, height, view, *overlay):
    scale = (width / vista.WIDTH, height / vista.HEIGHT)
    return canvas(width, height, place(0, 0, view, scale=scale), *overlay)


def _framed(width, height, view):
    """In a frame like the boards', with corners as dark as the stage panel around it."""
    x, y = width / 2, height / 2
    frame = box(x, y, width - 40, height - 40, 40)
    corners = line(box(x, y, width, height, 50), "#000000", 44)
    screws = [screw(x + sx * (x - 32), y + sy * (y - 32)) for sx in (-1, 1) for sy in (-1, 1)]
    return _reduced(width, height, view, corners, tube(frame, CREAM.base, 24), *screws)


def outputs():
    for number, (name, stage) in enumerate(STAGES.items(), 1):
        for piece, drawing in enumerate(stage.road(), 1):
            yield Picture(f"backgrounds/road_{name}_{piece}.jpg", drawing)
        view = backdrop(name)
        yield Picture(f"charaAndScene/scenePic{number}.jpg", _framed(1180, 664, view))
        yield Picture(f"backgrounds/staff_{number}.png", _reduced(1104, 621, view))
