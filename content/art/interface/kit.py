"""The moulded plastic that every screen is built from. Everything is centred on the origin."""

import unicodedata

from art.brushes import OUTLINE, clipped, flat, inked, lettering, line, place, solid
from art.canvas import centred
from art.palette import CREAM, INK, NAVY, PAPER, STEEL
from art.shapes import box, circle, polyline

LIP = 14  # how far a button's face stands above its base
MARGIN = 8  # room on a canvas for the outline
ICON_SIZE = 100  # the square that an icon fills at scale 1


def _em(letter):
    if unicodedata.east_asian_width(letter) in "WF":
        return 1
    # Bold capitals are wider than the average letter.
    return 0.8 if letter.isupper() else 0.74


def ems(text):
    """About how wide a caption is, in font sizes."""
    return sum(_em(c) for c in text)


def caption(text, x, y, size, room, language="en"):
    """White outlined text with a drop edge, made smaller if it is wider than `room`."""
    size = round(min(size, room / ems(text)))
    edge = max(5, size // 10)
    under = lettering(text, x, y + edge * 0.7, size, INK, edge, language)
    return under + lettering(text, x, y, size, PAPER, edge, language)


def key(width, height, paint, *contents, radius=44, lip=LIP):
    """A raised key that fills width x height. Its contents are centred on its face."""
    width, height = width - 2 * MARGIN, height - 2 * MARGIN
    body = box(0, 0, width, height, radius)
    face = box(0, -lip / 2, width, height - lip, radius)
    gloss = box(0, -height * 0.27, width - 28, height * 0.46 - 26, radius - 12)
    return (
        flat(body, paint.shade)
        + flat(face, paint.base)
        + clipped(box(0, -lip / 2, width - 24, height - lip - 24, radius - 12),
                  flat(gloss, paint.light, 0.55))
        + line(body, INK, OUTLINE + 2)
        + place(0, -lip / 2, *contents)
    )


def icon_button(width, height, paint, icon, radius=44):
    """A drawing of a key that says it with a picture, in any language."""
    scale = (min(width, height) - LIP) * 0.62 / ICON_SIZE
    face = place(0, 0, icon, scale=scale)
    return centred(width, height, key(width, height, paint, face, radius=radius))


def round_button(size, paint, icon):
    return icon_button(size, size, paint, icon, radius=size / 2)


def legend(width, height, icon, text, language):
    """An icon at the left of a width x height space and a caption in the rest of it."""
    side = height * 0.58
    left = -width / 2 + height * 0.24
    room = width / 2 - height * 0.26 - (left + side + 14)
    return place(left + side / 2, 0, icon, scale=side / ICON_SIZE) + caption(
        text, left + side + 14 + room / 2, 0, height * 0.42, room, language
    )


def text_button(width, height, paint, icon, text, language):
    """A drawing of a key with an icon and a caption."""
    face = legend(width, height, icon, text, language)
    return centred(width, height, key(width, height, paint, face, radius=height * 0.28))


def screw(x, y, radius=11):
    slot = polyline([(x - radius * 0.4, y + radius * 0.4), (x + radius * 0.4, y - radius * 0.4)])
    return inked(circle(x, y, radius), STEEL.light, 4) + line(slot, INK, 4)


def well(x, y, width, height, paint=NAVY, radius=28):
    """A recess, shaded along its upper edge."""
    shape = box(x, y, width, height, radius)
    floor = flat(box(x, y + 10, width, height, radius), paint.shade)
    return flat(shape, INK) + clipped(shape, floor) + line(shape)


def board(width, height, *contents, paint=CREAM, rim=30):
    """A screwed-on frame around a dark well, which white text reads well on."""
    width, height = width - 2 * MARGIN, height - 2 * MARGIN
    frame = solid(box(0, 0, width, height, rim + 26), paint, depth=7, outline=OUTLINE + 2)
    x, y = width / 2 - rim * 0.95, height / 2 - rim * 0.95
    screws = [screw(sx * x, sy * y) for sx in (-1, 1) for sy in (-1, 1) if rim >= 28]
    inside = well(0, 0, width - 2 * rim, height - 2 * rim, radius=48 if screws else 28)
    return frame + inside + "".join([*screws, *contents])


def chequers(x, y, columns, rows, side, dark=INK, light=PAPER):
    """A chequered field around (x, y)."""
    squares = "".join(
        box(x + (c - (columns - 1) / 2) * side, y + (r - (rows - 1) / 2) * side, side, side)
        for c in range(columns)
        for r in range(rows)
        if (c + r) % 2 == 0
    )
    return flat(box(x, y, columns * side, rows * side), light) + flat(squares, dark)
