"""The last step of a bake: whatever a source names must be among the things that were made."""

import plistlib
import re

from . import layouts, scripts, settings, texts
from .job import BakeError

FILE_NAME = re.compile(r"\.(png|jpg|plist|mp3|wav)$")
LANGUAGE_SUFFIXES = ("_en", "_jp", "_cn")

# Frames that the game shows of an enemy of this Shape, whatever its animation.
SHAPE_FRAMES = {2: [2, 3], 8: [5]}

# The sections that the value of a key stands for.
SECTIONS_NAMED = {
    r"Car_Name_\d+|Use_Car_\d+|First_Unlock_Car|P\d+_Car": ["Car_Data_{}_Lv1"],
    r"Scene_Name_\d+": ["Scene_Data_{}", "Scene_Data_{}_Easy"],
    r"Use_Scene": ["Scene_Data_{}"],
    r"Zendo_Shoukan_\d+": ["Enimy_Data_{}"],
}


def check(content, assets, files):
    """Yields a mistake for every name that leads nowhere. `files` are the paths of all outputs."""
    sheets = {}  # by frame name
    for sheet in sorted(path for path in files if path.endswith(".plist")):
        if sheet.removesuffix(".plist") + ".png" in files:
            for frame in plistlib.loads((assets / sheet).read_bytes())["frames"]:
                if sheets.setdefault(frame, sheet) != sheet:
                    yield BakeError(sheet, f"the frame {frame} is also in {sheets[frame]}")

    sections = settings.load(content)
    for name, (source, values) in sections.items():
        for key, value in values.items():
            for missing in _missing(key, value, values, files, sheets, sections):
                yield BakeError(source, f"[{name}] {key} needs {missing}, which does not exist")

    for path, nodes in layouts.load(content).items():
        for picture in (node["picture"] for node in nodes if "picture" in node):
            if picture not in files:
                yield BakeError(path, f"the picture {picture} does not exist")

    for name, entries in texts.load(content)["en"].items():
        for frame in scripts.portrait_frames(name, entries):
            if frame not in sheets:
                yield BakeError(content / "texts", f"[{name}] needs the portrait {frame}")


def _missing(key, value, values, files, sheets, sections):
    if not isinstance(value, str) or not value:
        return []
    for pattern, formats in SECTIONS_NAMED.items():
        if re.fullmatch(pattern, key):
            return [f"[{name}]" for form in formats if (name := form.format(value)) not in sections]
    if key.endswith("_Format"):
        sheet, numbers = _animation(key, values)
        frames = (value.replace("%d", str(number)) for number in numbers)
        return [f"{frame} in {sheet}" for frame in frames if sheets.get(frame) != sheet]
    if FILE_NAME.search(value):
        return [name for name in _names(value, values) if name not in files and name not in sheets]
    return []


def _animation(format_key, values):
    """The sheet and the frame numbers that go with a key that gives the format of frame names."""
    if format_key == "Sprite_Format":
        sheet, order = values.get("Sprite_Name"), values.get("Anime_Order")
        always = [1, *SHAPE_FRAMES.get(values.get("Shape"), [])]
    elif format_key == "Cross_Sprite_Format":
        sheet, order, always = values.get("Sprite_Name"), values.get("Cross_Order"), [1]
    else:
        who = format_key.removesuffix("_Spirte_Format")
        sheet, order, always = values.get(f"{who}_Sprite"), values.get(f"{who}_Order"), [1]
    return sheet, always + re.findall(r"\d+", str(order or ""))


def _names(value, values):
    """The names that a value stands for: one for each language, or for each piece of a road."""
    if "%s" in value:
        return [value.replace("%s", suffix) for suffix in LANGUAGE_SUFFIXES]
    if "%d" in value:
        return [value.replace("%d", str(n + 1)) for n in range(values.get("Back_Scene_CNT", 1))]
    return [value]
