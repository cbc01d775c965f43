"""Packs rendered frames into one picture and its property list."""

import plistlib

from PIL import Image

from .packing import pack

MAX_SIDE = 2048
PADDING = 2  # clear pixels around each frame, so that filtering never reaches a neighbour


def build_sheet(frames):
    """Takes images by frame name; returns the sheet's image and property list. Frames are trimmed
    to what is visible, and those that look the same share their pixels."""
    pieces, placements = {}, {}
    for name, image in frames.items():
        box = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        piece = image.crop(box)
        look = (piece.size, piece.tobytes())
        pieces[look] = piece
        placements[name] = (look, box)

    cells = [(piece.width + 2 * PADDING, piece.height + 2 * PADDING) for piece in pieces.values()]
    packing = pack(cells, MAX_SIDE)
    if packing is None:
        raise ValueError(f"the frames do not fit into {MAX_SIDE} x {MAX_SIDE}")
    size, cell_corners = packing
    corners = {look: (x + PADDING, y + PADDING) for look, (x, y) in zip(pieces, cell_corners)}

    sheet = Image.new("RGBA", size)
    for look, piece in pieces.items():
        sheet.paste(piece, corners[look])
    entries = {
        name: _entry(corners[look], box, frames[name].size)
        for name, (look, box) in placements.items()
    }
    return sheet, plistlib.dumps({"frames": entries})


def _entry(corner, box, source_size):
    left, top, right, bottom = box
    return {
        "x": corner[0],
        "y": corner[1],
        "width": right - left,
        "height": bottom - top,
        "left": left,
        "top": top,
        "sourceWidth": source_size[0],
        "sourceHeight": source_size[1],
    }
