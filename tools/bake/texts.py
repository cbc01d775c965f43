"""content/texts/*.toml -> the three text tables."""

import plistlib

from .job import file_job
from .sources import toml_files

TABLES = {
    "en": "string/string_EN.plist",
    "ja": "string/string_JP.plist",
    "zh": "string/string_ZH.plist",
}


def load(content):
    """The texts by language, class and key."""
    classes = {}
    for _, document in toml_files(content / "texts"):
        classes |= document
    return {
        language: {
            name: {key: text[language] for key, text in entries.items()}
            for name, entries in classes.items()
        }
        for language in TABLES
    }


def jobs(content):
    for language, table in load(content).items():
        yield file_job(TABLES[language], content / "texts", plistlib.dumps(table))
