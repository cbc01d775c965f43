"""The credits screen, as one picture in each language."""

from art.brushes import flat, lettering, line, place
from art.canvas import Picture, canvas
from art.interface import logo
from art.interface.backdrops import SCREEN_HEIGHT, SCREEN_WIDTH, STRIP_WIDTH, wallpaper_strip
from art.interface.captions import LANGUAGES
from art.interface.kit import board
from art.palette import NAVY, PAPER, SKY, TEAL, YELLOW
from art.shapes import box

# What each row credits, in the three languages, and the names that need no translating.
_LIBRARIES = [
    (("Window and audio", "ウィンドウと音声", "窗口与音频"), "SDL2, SDL2_image, SDL2_mixer"),
    (("Drawing", "描画", "绘图"), "OpenGL ES 2, GLM"),
    (("Physics", "物理演算", "物理"), "Chipmunk2D"),
    (("Text", "文字", "文字"), "FreeType, libunibreak, fmt"),
    (("Data", "データ", "数据"), "SQLite, libplist, RapidJSON"),
    (("Tools", "ツール", "工具"), "CLI11, GoogleTest, Google Benchmark"),
]
_MATERIALS = [
    (("Font", "フォント", "字体"), "Noto Sans CJK"),
    (("Soundfont", "音源", "音色库"), "TimGM6mb"),
    (("Pictures baked with", "画像の生成", "图片生成"), "librsvg, Pillow"),
    (("Sound baked with", "音声の生成", "声音生成"), "abcMIDI, FluidSynth, SoX, LAME"),
]
_WORDS = {
    "built with": ("Built with", "開発に使ったもの", "开发所用软件"),
    "art and sound": ("Art and sound", "絵と音", "美术与声音"),
    "made by": ("Made by", "制作", "制作"),
    "team": ("the Lodestone Rally developers", "Lodestone Rally 開発チーム", "Lodestone Rally 开发团队"),
    "maker": ("The maker's page", "制作者のページ", "制作者主页"),
    "music": ("The music's page", "音楽のページ", "音乐主页"),
}
_ROW_PITCH = 68


def _in(language, words):
    return words[LANGUAGES.index(language)]


def _section(top, heading, rows, language):
    text = [
        lettering(_in(language, heading), 0, top, 54, YELLOW.base, outline=0, language=language),
        line(f"M-560 {top + 48}H560", NAVY.light, 4),
    ]
    for row, (job, names) in enumerate(rows):
        y = top + 100 + row * _ROW_PITCH
        text.append(
            lettering(_in(language, job), -215, y, 36, SKY.base, outline=0, language=language, anchor="end")
        )
        text.append(lettering(names, -180, y, 38, PAPER, outline=0, anchor="start"))
    return "".join(text)


def _credits(language):
    def words(key):
        return _in(language, _WORDS[key])

    thanks = _section(-440, _WORDS["built with"], _LIBRARIES, language) + _section(
        110, _WORDS["art and sound"], _MATERIALS, language
    )
    return canvas(
        SCREEN_WIDTH,
        SCREEN_HEIGHT,
        flat(box(SCREEN_WIDTH / 2, SCREEN_HEIGHT / 2, SCREEN_WIDTH, SCREEN_HEIGHT), TEAL.shade),
        *(place(x, 0, wallpaper_strip()) for x in range(0, SCREEN_WIDTH, STRIP_WIDTH)),
        place(440, 350, logo(), scale=0.56),
        lettering(words("made by"), 440, 555, 40, YELLOW.base, language=language),
        lettering(words("team"), 440, 620, 42, language=language),
        lettering(words("maker"), 440, 750, 38, YELLOW.base, language=language),
        lettering(words("music"), 440, 980, 38, YELLOW.base, language=language),
        place(1490, SCREEN_HEIGHT / 2, board(1300, 1120, thanks)),
    )


def outputs():
    for language in LANGUAGES:
        yield Picture(f"backgrounds/credits_{language}.jpg", _credits(language))
