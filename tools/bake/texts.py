"""content/texts/*.toml -> the three text tables.

A table is a text class, and the languages of a text stand side by side:

    [Share]
    Title.en = "Share"          also .ja and .zh; or .all alone, where they agree
    [[Lesson_1_1]]              a conversation or the staff roll, one table for each line, with
    cue = "Morvo right happy"   en, ja and zh beside the cue (see scripts.py)

{scoring.Clear_Stage_Length} stands for that key of that shared table of the settings.
"""

import plistlib
import re
from fnmatch import fnmatchcase

from . import scripts, settings
from .job import BakeError, file_job
from .sources import toml_files

TABLES = {
    "en": "string/string_EN.plist",
    "ja": "string/string_JP.plist",
    "zh": "string/string_ZH.plist",
}

# The bytes that the game's buffers hold, by CLASS.KEY. The first pattern that fits decides.
CAPACITIES = {
    "Congratulations_Layer.Length_Unit": 31,
    "Congratulations_Layer.Crash": 31,
    "Share.Share_Title": 31,
    "Select_Car.*_Kanji": 31,
    "Select_Car.*_Yomi": 31,
    "Car_Handbook.*_Content": 1023,
    **{f"{start}*": 1023 for start in scripts.CONVERSATIONS},
    "*": 127,
}

PLACEHOLDER = re.compile(r"%[-+0-9.]*.?")
SETTING = re.compile(r"\{(\w+\.\w+)\}")


def jobs(content):
    for language, table in load(content).items():
        yield file_job(TABLES[language], content / "texts", plistlib.dumps(table))


def load(content):
    """The texts by language, class and key."""
    shared = settings.shared_values(content)
    tables = {language: {} for language in TABLES}
    for path, document in toml_files(content / "texts"):
        for name, entries in document.items():
            try:
                for language, table in tables.items():
                    if name in table:
                        raise ValueError("is also defined in another file")
                    table[name] = _text_class(name, entries, language, shared)
            except ValueError as error:
                raise BakeError(path, f"[{name}] {error}") from error
    return tables


def _text_class(name, entries, language, shared):
    def translate(key, versions):
        text = _version(key, versions, language)
        return SETTING.sub(lambda match: _setting(match[1], shared), text)

    if isinstance(entries, list):
        lines = [_cue_and_versions(line) for line in entries]
        spoken = [(cue, translate(f"line {n}", text)) for n, (cue, text) in enumerate(lines, 1)]
        texts = scripts.written_out(name, spoken)
    else:
        texts = {key: translate(key, versions) for key, versions in entries.items()}
    for key, text in texts.items():
        room = next(n for glob, n in CAPACITIES.items() if fnmatchcase(f"{name}.{key}", glob))
        if len(text.encode()) > room:
            raise ValueError(f"{key}.{language} takes {len(text.encode())} bytes of {room}")
    return texts


def _cue_and_versions(line):
    versions = dict(line)
    return versions.pop("cue", ""), versions


def _version(key, versions, language):
    if not isinstance(versions, dict) or versions.keys() not in ({"all"}, TABLES.keys()):
        raise ValueError(f"{key} needs en, ja and zh, or all alone")
    if len({tuple(PLACEHOLDER.findall(text)) for text in versions.values()}) > 1:
        raise ValueError(f"the placeholders of {key} differ between the languages")
    return versions.get(language, versions.get("all"))


def _setting(name, shared):
    if name not in shared:
        raise ValueError(f"{{{name}}} is no shared setting")
    return str(shared[name])
