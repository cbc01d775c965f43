"""The unit of work that every kind of source is turned into."""

from pathlib import Path
from typing import Callable, NamedTuple


class Job(NamedTuple):
    """Some output files and the way to make them. It runs again only when its key changes."""

    outputs: tuple[str, ...]  # paths under the assets folder
    source: str  # the file to blame
    key: bytes  # everything the result depends on
    make: Callable[[Path], None]  # writes the outputs under the assets folder, on any thread


class BakeError(Exception):
    """A mistake in a source, told with its file."""

    def __init__(self, source, reason):
        super().__init__(f"{source}: {reason}")


def file_job(output, source, data):
    """A job whose single output is known already."""
    return Job((output,), str(source), data, lambda assets: (assets / output).write_bytes(data))
