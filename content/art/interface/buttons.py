"""The buttons that are pictures of their own, screen by screen."""

from art.brushes import place, solid
from art.canvas import Picture, centred
from art.interface import icons
from art.interface.captions import translations
from art.interface.kit import caption, icon_button, key, legend, round_button, text_button
from art.palette import BLUE, GREEN, ORANGE, PURPLE, RED, SLATE, TEAL, YELLOW
from art.shapes import polygon

_CAPTIONED = [
    ("imgs/pause_return", 720, 180, GREEN, icons.play, "resume"),
    ("imgs/pause_restart", 720, 180, ORANGE, icons.again, "restart"),
    ("imgs/pause_menu", 720, 180, BLUE, icons.house, "garage"),
    ("imgs/lesson_exit", 720, 180, BLUE, icons.house, "exit lesson"),
    ("backgrounds/gameover_share", 380, 150, PURPLE, icons.share, "share"),
    ("backgrounds/gameover_menu", 430, 150, BLUE, icons.house, "garage"),
    ("backgrounds/gameover_retry", 430, 150, GREEN, icons.again, "retry"),
    ("backgrounds/game_start", 720, 230, RED, icons.flag, "race"),
]
_MENU_ROW = [
    ("backgrounds/game_lesson", GREEN, icons.magnet, "lesson"),
    ("backgrounds/game_option", ORANGE, icons.book, "handbook"),
    ("backgrounds/game_ranking", PURPLE, icons.trophy, "records"),
]
_LINKS = [(BLUE, icons.globe, "Vintrel"), (PURPLE, icons.notes, "Sonavee")]


def _menu_button(paint, icon, text, language):
    """The key sits high on its canvas, so the NEW badge hangs below the caption."""
    width, height = 560, 170
    face = legend(width, height, icon, text, language)
    return centred(width, 230, place(0, -30, key(width, height, paint, face)))


def _link(paint, icon, name, scale):
    face = legend(540, 160, icon, name, "en")
    link = place(0, 0, key(540, 160, paint, face, radius=80), scale=scale)
    return centred(round(540 * scale), round(160 * scale), link)


def _arrow():
    """Points down; the screens turn it."""
    shape = polygon([(-78, -44), (78, -44), (0, 60)], 26)
    return centred(150, 110, solid(shape, YELLOW, depth=10, outline=8))


def outputs():
    for stem, width, height, paint, icon, words in _CAPTIONED:
        for path, text, language in translations(stem, words):
            yield Picture(path, text_button(width, height, paint, icon(), text, language))
    for stem, paint, icon, words in _MENU_ROW:
        for path, text, language in translations(stem, words):
            yield Picture(path, _menu_button(paint, icon(), text, language))
    for path, text, language in translations("backgrounds/start_btn", "tap to start"):
        yield Picture(path, centred(560, 100, caption(text, 0, -2, 60, 520, language)))
    for paint, icon, name in _LINKS:
        # The title screen enlarges its links; the credits show them as they are.
        yield Picture(f"backgrounds/{name.lower()}_weblink.png", _link(paint, icon(), name, 0.5))
        yield Picture(f"imgs/link_{name.lower()}.png", _link(paint, icon(), name, 0.9))

    yield Picture("imgs/arrow.png", _arrow())
    yield Picture("imgs/return.png", round_button(150, RED, icons.back()))
    yield Picture("imgs/pause.png", round_button(136, ORANGE, icons.pause()))
    yield Picture("imgs/staff.png", round_button(150, TEAL, icons.information()))
    yield Picture("imgs/skip.png", icon_button(220, 130, ORANGE, icons.skip(), radius=65))
    yield Picture("imgs/message_ok.png", icon_button(380, 160, GREEN, icons.tick()))
    yield Picture("imgs/message_cancel.png", icon_button(380, 160, RED, icons.cross()))
    yield Picture("imgs/achievements.png", icon_button(300, 300, TEAL, icons.medal(), 64))
    yield Picture("imgs/leaderboards.png", icon_button(300, 300, BLUE, icons.podium(), 64))
    # These two are named after what a press does, and show how the sound is now.
    yield Picture("imgs/pause_sound_off.png", round_button(170, TEAL, icons.speaker(True)))
    yield Picture("imgs/pause_sound_on.png", round_button(170, SLATE, icons.speaker(False)))
