"""content/art/**/*.py -> pictures and sprite sheets."""

import importlib
import io
import sys
import traceback
from functools import partial

from PIL import Image

from .job import BakeError, Job
from .programs import run_program
from .sheets import build_sheet

JPEG_QUALITY = 90


def jobs(content):
    """A broken module does not keep the others from being baked."""
    if str(content) not in sys.path:
        sys.path.insert(0, str(content))
    failures = []
    for path in sorted((content / "art").rglob("[!_]*.py")):
        try:
            module = importlib.import_module(".".join(path.relative_to(content).parts)[:-3])
            outputs = module.outputs() if hasattr(module, "outputs") else ()
            yield from [_job(output, str(path)) for output in outputs]
        except Exception as error:  # Art is code, and can fail in any way.
            failures.append(BakeError(_culprit(error, content) or path, repr(error)))
    if failures:
        raise ExceptionGroup("broken art", failures)


def _culprit(error, content):
    """The innermost line of art that the error passed through, if any."""
    calls = traceback.extract_tb(error.__traceback__)
    lines = [f"{c.filename}:{c.lineno}" for c in calls if c.filename.startswith(str(content))]
    return lines[-1] if lines else None


def _job(output, source):
    if hasattr(output, "frames"):
        svgs = {name: drawing.svg() for name, drawing in output.frames.items()}
        paths = (output.path, output.path.removesuffix(".plist") + ".png")
        return Job(paths, source, repr(svgs).encode(), partial(_make_sheet, paths, svgs))
    svg = output.drawing.svg()
    return Job((output.path,), source, svg.encode(), partial(_make_picture, output.path, svg))


def _make_picture(path, svg, assets):
    _save(_render(svg), assets / path)


def _make_sheet(paths, svgs, assets):
    images = {svg: _render(svg) for svg in set(svgs.values())}
    sheet, property_list = build_sheet({name: images[svg] for name, svg in svgs.items()})
    (assets / paths[0]).write_bytes(property_list)
    _save(sheet, assets / paths[1])


def _render(svg):
    return Image.open(io.BytesIO(run_program("rsvg-convert", feed=svg.encode()))).convert("RGBA")


def _save(image, path):
    if path.suffix == ".jpg":
        # Halved colour resolution would smear the outlines.
        image.convert("RGB").save(path, quality=JPEG_QUALITY, subsampling=0)
    else:
        image.save(path)
