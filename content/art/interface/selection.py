"""The pieces of the drivers' cards and of the stage panel."""

from art.brushes import flat, line, mirrored, place, solid
from art.canvas import Picture, Sheet, centred
from art.interface import icons
from art.interface.backdrops import sunburst
from art.interface.boards import showcase
from art.interface.captions import translations
from art.interface.kit import board, caption, chequers, key, legend, text_button, well
from art.palette import CREAM, GREEN, INK, LIME, NAVY, ORANGE, PAPER, RED, SKY, YELLOW
from art.shapes import box, circle, polygon

_MARKER = (238, 96)
_SWITCH = (520, 150)


def _heading(icon):
    """Wordless, since one picture serves all three languages."""
    wing = polygon([(40, -39), (330, -39), (296, 0), (330, 39), (40, 39)], 6)
    wings = mirrored(solid(wing, CREAM, chequers(196, 0, 11, 3, 26), depth=0, outline=8))
    medallion = solid(circle(0, 0, 76), ORANGE, outline=8)
    return centred(680, 170, wings, medallion, place(0, 0, icon))


def _card_boards():
    """The frame around the portrait, which is the drawing's middle, and the name plate."""
    sky = flat(box(0, 0, 580, 750), SKY.base) + place(0, -40, sunburst(560, SKY.light, 1))
    rule = chequers(0, 76, 44, 2, 14, NAVY.shade, NAVY.light)
    name_plate = place(700, -135, board(720, 480, rule))
    return centred(2120, 750, showcase(580, 750, sky), name_plate)


def _buy_button(paint, icon, text, language):
    """The card writes the price into the well."""
    face = place(0, -42, legend(480, 130, icon, text, language)) + well(0, 44, 380, 66, radius=33)
    return centred(520, 220, key(520, 220, paint, face))


def _marker(paint, *contents):
    return centred(*_MARKER, key(*_MARKER, paint, *contents, radius=26, lip=8))


def _switch_track():
    """Hard is on the left, with three stars; easy on the right, with one."""
    width, height = _SWITCH
    stars = [place(x, 0, icons.gold_star(), scale=0.62) for x in (-62, 62, 0)]
    hard = place(-122, 0, key(248, 130, RED, *stars, radius=36, lip=8))
    easy = place(122, 0, key(248, 130, GREEN, stars[-1], radius=36, lip=8))
    track = solid(box(0, 0, width - 8, height - 8, 48), NAVY, depth=3)
    return centred(width, height, track, hard, easy)


def _switch_highlight():
    """Rings the right half and dims the left; the panel turns it over to choose the left."""
    ring = box(122, 0, 244, 126, 42)
    dimmed = flat(box(-122, 0, 236, 118, 38), INK, 0.6)
    return centred(*_SWITCH, dimmed, line(ring, INK, 22), line(ring, PAPER, 12))


def _frames():
    yield "heading_drivers.png", _heading(icons.wheel())
    yield "heading_stages.png", _heading(icons.map_pin())
    yield "card_boards.png", _card_boards()
    yield "level_owned.png", _marker(YELLOW)
    yield "level_missing.png", centred(*_MARKER, place(0, 0, well(0, 0, 222, 80), opacity=0.55))
    yield "hardness_track.png", _switch_track()
    yield "hardness_highlight.png", _switch_highlight()
    yield "hardness_lock.png", centred(110, 120, icons.padlock())
    for name, text, language in translations("upgrade", "upgrade"):
        yield name, _buy_button(ORANGE, icons.upgrade(), text, language)
    for name, text, language in translations("choose_stage", "choose stage"):
        yield name, text_button(640, 180, GREEN, icons.map_pin(), text, language)
    for name, text, language in translations("go", "go"):
        yield name, text_button(520, 170, RED, icons.flag(), text, language)


def outputs():
    yield Sheet("charaAndScene/select.plist", dict(_frames()))
    for path, text, language in translations("charaAndScene/unlock", "unlock"):
        yield Picture(path, _buy_button(RED, icons.padlock(locked=False), text, language))
    for path, text, language in translations("charaAndScene/select", "in use"):
        yield Picture(path, _marker(LIME, caption(text, 0, -2, 48, 190, language)))
