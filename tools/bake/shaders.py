"""content/shaders/NAME -> shader/NAME, as it stands."""

from .job import file_job


def jobs(content):
    for path in sorted((content / "shaders").glob("*")):
        yield file_job(f"shader/{path.name}", path, path.read_bytes())
