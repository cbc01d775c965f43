"""What an art module hands to the bake."""

from typing import NamedTuple


class Drawing(NamedTuple):
    """SVG elements on a canvas of whole pixels; one pixel is one design point. y runs down."""

    width: int
    height: int
    body: str
    centred: bool = False  # whether (0, 0) is the middle instead of the top left corner

    def svg(self):
        left, top = (-self.width / 2, -self.height / 2) if self.centred else (0, 0)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="{left} {top} {self.width} {self.height}" '
            f'stroke-linejoin="round" stroke-linecap="round">{self.body}</svg>'
        )


def canvas(width, height, *elements):
    """A drawing whose origin is its top left corner."""
    return Drawing(width, height, "".join(elements))


def centred(width, height, *elements):
    """A drawing whose origin is its middle."""
    return Drawing(width, height, "".join(elements), centred=True)


class Picture(NamedTuple):
    """One image file, a PNG or a JPEG by the ending of its path."""

    path: str
    drawing: Drawing


class Sheet(NamedTuple):
    """A property list of frames with the PNG of the same name. Frame names are global."""

    path: str
    frames: dict
