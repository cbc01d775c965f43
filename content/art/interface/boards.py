"""The boards that the screens write on and show cars on."""

from art.brushes import clipped, flat, inked, line, mirrored, place, solid, tube
from art.canvas import Picture, centred
from art.interface import icons
from art.interface.backdrops import sunburst
from art.interface.kit import MARGIN, board, chequers, key, screw
from art.palette import CREAM, INK, NAVY, ORANGE, PAPER, RED, SKY, STEEL, WHITE, YELLOW
from art.shapes import box, circle, polar, polygon

_RIM = 30


def showcase(width, height, *scenery):
    """A board whose well is filled with scenery, as elements around the origin."""
    inset = 2 * (MARGIN + _RIM)
    window = box(0, 0, width - inset, height - inset, 48)
    return board(width, height, clipped(window, *scenery), line(window))


def _turntable(width, height):
    """A showroom floor seen from above."""
    radius = min(width, height) / 2 - 62
    lamps = [inked(circle(*polar(radius - 15, a), 7), YELLOW.base, 3) for a in range(0, 360, 20)]
    floor = showcase(
        width,
        height,
        chequers(0, 0, width // 60 + 1, height // 60 + 1, 60, NAVY.base, NAVY.light),
        solid(circle(0, 0, radius), STEEL, depth=5),
        inked(circle(0, 0, radius - 30), SKY.shade, 4),
        sunburst(radius - 30, SKY.base, 0.7),
        *lamps,
    )
    return centred(width, height, floor)


def _crest(icon):
    """A medallion between two chequered flags, for the top edge of a board."""
    flags = mirrored(place(122, -22, icons.flag(), scale=1.15, turn=14))
    return flags + solid(circle(0, 0, 72), ORANGE, outline=8) + place(0, 0, icon, scale=0.9)


def _crested_board(width, height, icon):
    """The crest takes up the top 90 of the drawing's height."""
    crest = place(0, 100 - height / 2, _crest(icon))
    return centred(width, height, place(0, 45, board(width, height - 90)), crest)


def _property_board():
    """A cell behind each of the card's four properties, with the ability's line below."""
    cells = [flat(box(286 * n - 451, -32, 272, 60, 18), NAVY.base) for n in range(4)]
    return centred(1240, 190, board(1240, 190, *cells, rim=14))


def _list_frame():
    """Lies over the edge of the records' list."""
    frame = box(0, 0, 1524, 944, 28)
    return centred(1570, 990, tube(frame, CREAM.base, 22, outline=8))


def _result_board():
    """Five striped rows and the total's bar, at the pitch of the layout's rows."""
    stripes = [flat(box(0, -280 + 108 * row, 1160, 96, 24), NAVY.base) for row in (0, 2, 4)]
    bar = box(0, 290, 1150, 112, 30)
    total = flat(bar, INK) + tube(bar, YELLOW.base, 8, outline=5)
    return centred(1300, 840, board(1300, 840, *stripes, total))


def _medal():
    """Lies over the result's disc, which has the colour of the driver's car."""
    rim = circle(0, 0, 360)
    rays = clipped(rim, sunburst(520, PAPER, 0.4))
    screws = [screw(*polar(360, angle), radius=9) for angle in range(15, 360, 30)]
    return centred(780, 780, rays, tube(rim, CREAM.base, 30), *screws)


def _point_plinth():
    """The ribbon that the result's point counter is pinned to."""
    tail = polygon([(250, -40), (376, -40), (340, 18), (376, 76), (250, 76)], 6)
    tails = mirrored(solid(tail, RED._replace(base=RED.shade, light=RED.base), depth=0))
    return centred(770, 200, tails, key(620, 190, RED, radius=30))


def _speech_bubble():
    shape = box(0, 0, 2084, 374, 70)
    return centred(2100, 390, solid(shape, WHITE._replace(base=PAPER), depth=12, outline=10))


def _speech_tail():
    """Its top covers a piece of the bubble's outline."""
    sides = "M-62 -38Q-50 20 22 56Q6 8 48 -38"
    return centred(150, 130, flat(sides + "L56 -62H-70Z", PAPER), line(sides, INK, 10))


def outputs():
    yield Picture("backgrounds/charactor_background.png", _turntable(520, 480))
    yield Picture("backgrounds/handbook_stand.png", _turntable(660, 780))
    yield Picture("backgrounds/text_background.png", _property_board())
    yield Picture("backgrounds/handbook_page.png", centred(1280, 780, board(1280, 780)))
    yield Picture("backgrounds/message_board.png", _crested_board(1300, 490, icons.magnet()))
    yield Picture("backgrounds/pause_board.png", _crested_board(940, 940, icons.pause()))
    yield Picture("backgrounds/result_board.png", _result_board())
    yield Picture("backgrounds/result_medal.png", _medal())
    yield Picture("backgrounds/point_border.png", _point_plinth())
    yield Picture("backgrounds/speech_bubble.png", _speech_bubble())
    yield Picture("backgrounds/speech_tail.png", _speech_tail())
    yield Picture("backgrounds/list_frame.png", _list_frame())
    shade = centred(750, 460, flat(box(0, 0, 750, 460), PAPER))
    yield Picture("backgrounds/list_shade.png", shade)
