"""content/layouts/NAME.toml -> res/NAME.csb, a JSON list of the root's children."""

import json

from .job import BakeError, file_job
from .sources import toml_files

SCREEN = [2208, 1242]


def _is_number(value):
    return isinstance(value, (int, float)) and not isinstance(value, bool)


def _numbers(count):
    return lambda v: isinstance(v, list) and len(v) == count and all(map(_is_number, v))


# The keys that a node may have, each with the test of its value.
NODE_KEYS = {
    "name": lambda value: isinstance(value, str),
    "picture": lambda value: isinstance(value, str),
    "visible": lambda value: isinstance(value, bool),
    "position": _numbers(2),
    "size": _numbers(2),
    "anchor": _numbers(2),
    "scale": _numbers(2),
    "colour": _numbers(4),
    "rotation": _is_number,
    "z": _is_number,
}


def load(content):
    """The nodes of each layout, by its source."""
    return {path: _nodes(path, tables) for path, tables in toml_files(content / "layouts")}


def jobs(content):
    for path, nodes in load(content).items():
        layout = json.dumps({"size": SCREEN, "nodes": nodes})
        yield file_job(f"res/{path.stem}.csb", path, layout.encode())


def _nodes(path, tables):
    if tables.keys() != {"node"}:
        raise BakeError(path, "a layout is a list of [[node]] tables and nothing else")
    for number, node in enumerate(tables["node"], 1):
        label = f"node {node.get('name', number)}"
        if "position" not in node:
            raise BakeError(path, f"{label} has no position")
        for key, value in node.items():
            if key not in NODE_KEYS or not NODE_KEYS[key](value):
                raise BakeError(path, f"{label} cannot have {key} = {value}")
    return tables["node"]
