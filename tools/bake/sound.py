"""content/sound/music/NAME.abc -> bgm/NAME.mp3, and content/sound/effects.toml -> se/."""

from functools import partial

from . import audio, effects, music
from .job import Job
from .sources import read_toml


def jobs(content):
    for score in sorted((content / "sound/music").glob("*.abc")):
        yield _job(f"bgm/{score.stem}.mp3", score, score.read_bytes(), partial(music.render, score))
    for source in (content / "sound").glob("effects.toml"):
        for name, recipe in read_toml(source).items():
            key = repr(recipe).encode()
            yield _job(f"se/{name}", source, key, partial(effects.render, **recipe))


def _job(output, source, key, render):
    return Job((output,), str(source), key, lambda assets: audio.write(render(), assets / output))
