"""The files made of each stage: its road, its picture and a background for the staff roll."""

from art.brushes import place
from art.canvas import Picture, canvas
from art.scenery import STAGES, backdrop, vista


def _reduced(width, height, view):
    scale = (width / vista.WIDTH, height / vista.HEIGHT)
    return canvas(width, height, place(0, 0, view, scale=scale))


def outputs():
    for number, (name, stage) in enumerate(STAGES.items(), 1):
        for piece, drawing in enumerate(stage.road(), 1):
            yield Picture(f"backgrounds/road_{name}_{piece}.jpg", drawing)
        view = backdrop(name)
        yield Picture(f"charaAndScene/scenePic{number}.jpg", _reduced(1100, 620, view))
        yield Picture(f"backgrounds/staff_{number}.png", _reduced(1104, 621, view))
