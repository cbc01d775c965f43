"""content/settings/*.toml -> settings/settings.plist.

A table is a section. So that nothing has to be written twice:

    [shared.NAME]               a table that is only there to be included
    include = ["A", "B"]        takes the keys of shared tables or sections; later ones win, and
                                the table's own keys win over all
    "Name_%d" = ["a", "b"]      Name_1 and Name_2
    Total = {count = "Name_%d"} the length of that list
    ["Car_Lv%d"]                with `levels = 5`, the sections Car_Lv1 to Car_Lv5: a list under a
                                plain key holds a value for each level
    traffic = [{kind = "A", Speed = 9}]
                                a stage's list of enemies: each names the section Enimy_Data_A, or
                                a copy of it made for this stage if it changes any keys
"""

import plistlib
from typing import NamedTuple

from .job import BakeError, file_job
from .sources import toml_files

STAGE = "Scene_Data_"
ENEMY = "Enimy_Data_"

# The bytes of a text that the game keeps.
CAPACITY = 127
MORVO_CAPACITY = 31


class Section(NamedTuple):
    source: str
    values: dict


def jobs(content):
    sections = {name: section.values for name, section in load(content).items()}
    yield file_job("settings/settings.plist", content / "settings", plistlib.dumps(sections))


def load(content):
    """Every section by name, written out in full."""
    tables = _read_tables(content / "settings")
    sections = {}
    for name, (source, _) in tables.items():
        if name.startswith("shared."):
            continue
        try:
            values = _with_includes(name, tables)
            made = _stage(name, values, tables) if "traffic" in values else _levels(name, values)
            sections |= {title: Section(source, _written_out(keys)) for title, keys in made}
        except ValueError as error:
            raise BakeError(source, f"[{name}] {error}") from error
    return sections


def shared_values(content):
    """The keys that the shared tables set themselves, as TABLE.KEY."""
    return {
        f"{name.removeprefix('shared.')}.{key}": value
        for name, table in _read_tables(content / "settings").items()
        if name.startswith("shared.")
        for key, value in table.values.items()
    }


def _read_tables(folder):
    tables = {}
    for path, document in toml_files(folder):
        shared = {f"shared.{name}": table for name, table in document.pop("shared", {}).items()}
        for name, table in (shared | document).items():
            if not isinstance(table, dict):
                raise BakeError(path, f"{name} stands outside any section")
            if name in tables:
                raise BakeError(path, f"[{name}] is also defined in {tables[name].source}")
            tables[name] = Section(str(path), table)
    return tables


def _with_includes(name, tables, including=()):
    if name in including:
        raise ValueError(f"includes {name} in a circle")
    own = dict(tables[name].values)
    values = {}
    for included in own.pop("include", []):
        found = f"shared.{included}" if f"shared.{included}" in tables else included
        if found not in tables:
            raise ValueError(f"includes {included}, which is defined nowhere")
        values |= _with_includes(found, tables, (*including, name))
    return values | own


def _levels(name, values):
    if "%d" not in name:
        return [(name, values)]
    levels = values.pop("levels", None)
    if not isinstance(levels, int):
        raise ValueError("does not say how many levels it has")

    def at(level, key, value):
        if isinstance(value, list) and "%d" not in key:
            if len(value) != levels:
                raise ValueError(f"{key} has {len(value)} values for {levels} levels")
            return value[level - 1]
        return value

    return [
        (name % level, {key: at(level, key, value) for key, value in values.items()})
        for level in range(1, levels + 1)
    ]


def _stage(name, values, tables):
    """The stage's section, after those of the enemies that it changes."""
    enemies = []
    for number, entry in enumerate(values.pop("traffic"), 1):
        changes = dict(entry)
        enemy = changes.pop("kind", "")
        if ENEMY + enemy not in tables:
            raise ValueError(f'its traffic has the unknown kind "{enemy}"')
        usual = _with_includes(ENEMY + enemy, tables)
        if unknown := changes.keys() - usual.keys():
            raise ValueError(f"{enemy} has no {', '.join(sorted(unknown))} to change")
        if changes:
            enemy = f"{enemy}_{name.removeprefix(STAGE)}_{number}"
            yield ENEMY + enemy, usual | changes
        enemies.append(enemy)
    yield name, values | {"Enimy_CNT": len(enemies), "Enimy_%d": enemies}


def _written_out(values):
    flat = {}
    for key, value in values.items():
        if isinstance(value, list) and "%d" in key:
            flat |= {key.replace("%d", str(n)): item for n, item in enumerate(value, 1)}
        elif isinstance(value, dict) and isinstance(values.get(value.get("count")), list):
            flat[key] = len(values[value["count"]])
        else:
            flat[key] = value
    for key, value in flat.items():
        if not isinstance(value, (int, float, str)):
            raise ValueError(f"{key} is neither a number nor a text")
        room = MORVO_CAPACITY if key.startswith("Morvo_") else CAPACITY
        if len(str(value).encode()) > room:
            raise ValueError(f"{key} is longer than {room} bytes")
    return flat
