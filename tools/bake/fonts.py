"""The two fonts: faces of Noto Sans CJK Bold, cut down to the characters that the texts use."""

import sys
from functools import partial
from pathlib import Path
from typing import NamedTuple

from fontTools.ttLib import TTFont

from . import texts
from .job import BakeError, Job
from .programs import run_program

COLLECTION = Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")
ASCII = {chr(code) for code in range(0x20, 0x7F)}


class Font(NamedTuple):
    path: str  # the name under which the game asks for it
    face: int  # its index in the collection
    languages: tuple[str, ...]


FONTS = (
    Font("fonts/A-OTF-ShinGoPr6N-Ultra.ttf", 0, ("en", "ja")),
    Font("fonts/zhongwen-fangzheng.ttf", 2, ("zh",)),
)


def jobs(content):
    if not COLLECTION.exists():
        raise BakeError(COLLECTION, "not found; it comes with the package fonts-noto-cjk")
    tables = texts.load(content)
    for font in FONTS:
        classes = [entries for language in font.languages for entries in tables[language].values()]
        used = {letter for entries in classes for text in entries.values() for letter in text}
        letters = "".join(sorted((ASCII | used) - {"\n"}))
        make = partial(_make, font, letters)
        yield Job((font.path,), str(content / "texts"), letters.encode(), make)


def _make(font, letters, assets):
    # In a process of its own, because the subsetter would hold the interpreter lock for seconds.
    run_program(
        sys.executable, "-m", "fontTools.subset", COLLECTION,
        f"--font-number={font.face}",
        "--unicodes=" + ",".join(f"{ord(letter):x}" for letter in letters),
        "--layout-features=",
        "--no-hinting",
        "--desubroutinize",
        "--notdef-outline",
        "--name-IDs=*",
        f"--output-file={assets / font.path}",
    )
    with TTFont(assets / font.path) as baked:
        present = baked.getBestCmap()
    missing = [f"{sign} (U+{ord(sign):04X})" for sign in letters if ord(sign) not in present]
    if missing:
        raise ValueError("the font has no " + ", ".join(missing))
