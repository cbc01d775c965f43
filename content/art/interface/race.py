"""What lies over the road: magnets, gauges, warning signs and the lesson's circles."""

from art.brushes import clipped, flat, line, place, solid, tube
from art.canvas import Picture, Sheet, centred
from art.interface import icons
from art.interface.kit import board, screw
from art.palette import BLUE, INK, LIME, NAVY, PAPER, RED, YELLOW
from art.shapes import box, circle, polar, polygon, polyline

# A side panel reaches from the top of the screen down to the limit of its magnet.
_PANEL_WIDTH, _PANEL_HEIGHT = 552, 622


def _magnet(paint, flip):
    """Its poles face the road. The pad and the rim set it off from the roadside under it."""
    rim = line(icons.HORSESHOE, PAPER, 26)
    magnet = place(0, 0, place(0, -10, rim), icons.horseshoe(paint), scale=(0.98, 0.9), turn=90)
    pad = flat(box(0, 0, 200, 240, 36), NAVY.shade, 0.7)
    return centred(200, 240, pad, place(0, 0, magnet, scale=0.9, flip=flip))


def _barrier(paint):
    """The striped pole that a magnet cannot be dragged past."""
    y = _PANEL_HEIGHT / 2 - 20
    pole = box(0, y, _PANEL_WIDTH - 50, 22, 11)
    stripes = "".join(polyline([(x - 14, y + 20), (x + 14, y - 20)]) for x in range(-210, 211, 70))
    return solid(pole, paint, line(stripes, PAPER, 26), depth=3) + "".join(
        screw(x, y, 16) for x in (-250, 250)
    )


def _left_panel():
    gauge = place(0, -232, board(520, 128, rim=18), place(-186, 2, icons.heart(), scale=0.72))
    trough = flat(box(40, -231, 356, 60, 10), INK)
    return centred(_PANEL_WIDTH, _PANEL_HEIGHT, gauge, trough, _barrier(BLUE))


def _right_panel():
    score = place(0, -190, board(520, 212, rim=18), place(-188, -36, icons.flag(), scale=0.6))
    return centred(_PANEL_WIDTH, _PANEL_HEIGHT, score, _barrier(RED))


def _wall():
    """White, since the race tints it; the layout stretches it."""
    return centred(20, 20, flat(box(0, 0, 20, 20), PAPER, 0.55), flat(box(0, 0, 10, 20), PAPER))


def _warning_sign():
    """Points the way the danger travels."""
    shape = "M0 136L-74 66A99 99 0 1 1 74 66Z"
    rays = "".join(polyline([polar(70, a), polar(110, a + 14)]) for a in range(0, 360, 36))
    stripes = clipped(circle(0, 0, 99), line(rays, INK, 20))
    face = flat(circle(0, 0, 76), PAPER) + line(circle(0, 0, 76))
    return centred(212, 290, solid(shape, YELLOW, stripes, outline=8), face)


def _warning_mark():
    """White, since it blinks by being tinted."""
    mark = polygon([(-27, -78), (27, -78), (15, 26), (-15, 26)], 16) + circle(0, 58, 21)
    return centred(80, 180, flat(mark, PAPER))


def _lesson_circle(paint, reached):
    ring = circle(0, 0, 132)
    dashes = "".join(
        "M{:.1f} {:.1f}A132 132 0 0 1 {:.1f} {:.1f}".format(*polar(132, a), *polar(132, a + 25))
        for a in range(10, 360, 45)
    )
    edge = ring if reached else dashes
    glow = flat(ring, paint.light, 0.3)
    bullseye = "" if reached else tube(circle(0, 0, 20), PAPER, 10)
    return centred(300, 300, glow, tube(edge, paint.base, 18), bullseye)


def outputs():
    yield Picture("imgs/magnet_left.png", _magnet(BLUE, flip=False))
    yield Picture("imgs/magnet_right.png", _magnet(RED, flip=True))
    yield Picture("imgs/charge_bar.png", _wall())
    yield Picture("backgrounds/left_panel.png", _left_panel())
    yield Picture("backgrounds/right_panel.png", _right_panel())
    yield Picture("imgs/lesson_ready.png", _lesson_circle(YELLOW, reached=False))
    yield Picture("imgs/lesson_go.png", _lesson_circle(LIME, reached=True))
    signs = {"warning1.png": _warning_sign(), "warning2.png": _warning_mark()}
    yield Sheet("imgs/warning.plist", signs)
