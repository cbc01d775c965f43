"""The boards that the screens write on and show cars on."""

from art.brushes import clipped, flat, inked, line, mirrored, place, solid
from art.canvas import Picture, centred
from art.interface import icons
from art.interface.backdrops import sunburst
from art.interface.kit import MARGIN, board, chequers, key
from art.palette import CREAM, INK, NAVY, ORANGE, PAPER, RED, SKY, STEEL, WHITE, YELLOW
from art.shapes import box, circle, polar, polygon

_RIM = 30


def showcase(width, height, *scenery):
    """A board whose well is filled with scenery."""
    inset = 2 * (MARGIN + _RIM)
    window = box(0, 0, width - inset, height - inset, 48)
    return centred(width, height, board(width, height, clipped(window, *scenery), line(window)))


def _turntable(width, height):
    """A showroom floor seen from above."""
    radius = min(width, height) / 2 - 62
    lamps = [inked(circle(*polar(radius - 15, a), 7), YELLOW.base, 3) for a in range(0, 360, 20)]
    return showcase(
        width,
        height,
        chequers(0, 0, width // 60 + 1, height // 60 + 1, 60, NAVY.base, NAVY.light),
        solid(circle(0, 0, radius), STEEL, depth=5),
        inked(circle(0, 0, radius - 30), SKY.light, 4),
        sunburst(radius - 30, PAPER, 0.9),
        *lamps,
    )


def _crest(icon):
    """A medallion between two chequered flags, for the top edge of a board."""
    flags = mirrored(place(108, -8, icons.flag(), scale=1.15, turn=32))
    return flags + solid(circle(0, 0, 72), ORANGE, outline=8) + place(0, 0, icon, scale=0.9)


def _message_board():
    return centred(1400, 760, place(0, 40, board(1400, 680)), place(0, -290, _crest(icons.magnet())))


def _pause_board():
    return centred(940, 1000, place(0, 40, board(940, 920)), place(0, -410, _crest(icons.pause())))


def _result_board():
    """Five striped rows and the total's bar, at the pitch of the layout's rows."""
    stripes = [flat(box(0, -280 + 108 * row, 1160, 96, 24), NAVY.base) for row in (0, 2, 4)]
    total = solid(box(0, 290, 1160, 116, 30), RED, depth=6)
    return centred(1300, 840, board(1300, 840, *stripes, total))


def _point_plinth():
    """The ribbon that the result's point counter is pinned to."""
    tail = polygon([(250, -40), (376, -40), (340, 18), (376, 76), (250, 76)], 6)
    tails = mirrored(solid(tail, RED._replace(base=RED.shade, light=RED.base), depth=0))
    return centred(770, 200, tails, key(620, 190, RED, radius=30))


def _speech_bubble():
    shape = box(0, 0, 2084, 454, 70)
    return centred(2100, 470, solid(shape, WHITE._replace(base=PAPER), depth=12, outline=10))


def _speech_tail():
    """Its top covers a piece of the bubble's outline."""
    sides = "M-62 -38Q-50 20 22 56Q6 8 48 -38"
    return centred(150, 130, flat(sides + "L56 -62H-70Z", PAPER), line(sides, INK, 10))


def outputs():
    yield Picture("backgrounds/charactor_background.png", _turntable(520, 480))
    yield Picture("backgrounds/handbook_stand.png", _turntable(660, 720))
    yield Picture("backgrounds/text_background.png", centred(1240, 190, board(1240, 190, rim=14)))
    yield Picture("backgrounds/handbook_page.png", centred(1280, 720, board(1280, 720)))
    yield Picture("backgrounds/message_board.png", _message_board())
    yield Picture("backgrounds/pause_board.png", _pause_board())
    yield Picture("backgrounds/result_board.png", _result_board())
    yield Picture("backgrounds/point_border.png", _point_plinth())
    yield Picture("backgrounds/speech_bubble.png", _speech_bubble())
    yield Picture("backgrounds/speech_tail.png", _speech_tail())
    yield Picture("backgrounds/list_shade.png", centred(750, 460, flat(box(0, 0, 750, 460, 8), PAPER)))
    frame = box(0, 0, 1524, 944, 28)
    yield Picture(
        "backgrounds/list_frame.png",
        centred(1570, 990, line(frame, INK, 38), line(frame, CREAM.base, 22)),
    )
