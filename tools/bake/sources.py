"""Reading the TOML sources."""

import tomllib

from .job import BakeError


def read_toml(path):
    try:
        return tomllib.loads(path.read_text(encoding="utf-8"))
    except (tomllib.TOMLDecodeError, UnicodeDecodeError) as error:
        raise BakeError(path, error) from error


def toml_files(folder):
    """Each TOML file below the folder with its tables, in a fixed order."""
    return [(path, read_toml(path)) for path in sorted(folder.rglob("*.toml"))]
