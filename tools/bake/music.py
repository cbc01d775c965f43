"""An ABC score played into a seamless loop."""

import re
import tempfile
from pathlib import Path

import numpy as np

from . import audio
from .job import BakeError
from .programs import run_program

SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
LOUDNESS = -22  # decibels, over the whole tune
SYNTHESISER = (
    *("fluidsynth", "-niq", "-f", "/dev/null"),  # no settings of the user's own
    *("-r", audio.RATE, "-T", "raw", "-O", "float", "-E", "little"),
    *("-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.6"),
)


def render(score):
    with tempfile.TemporaryDirectory() as folder:
        midi = Path(folder) / "tune.mid"
        _compile(score, midi)
        seconds = _duration(score, midi)
        loop = _fold(_perform(midi), round(seconds * audio.RATE))
    return audio.at_loudness(loop, LOUDNESS, window=seconds)


def _compile(score, midi):
    """abc2midi carries on after most mistakes, so its remarks count and not only its status."""
    remarks = run_program("abc2midi", score, "-o", midi).decode(errors="replace")
    if complaints := re.findall(r"^(?:Error|Warning).*", remarks, re.MULTILINE):
        raise BakeError(score, "; ".join(dict.fromkeys(complaints)))


def _duration(score, midi):
    """The seconds from the first bar line to the last."""
    events = run_program("mftext", midi).decode(errors="replace")
    tempos = set(re.findall(r"quarter-note=(\d+)", events))
    if len(tempos) != 1:
        raise BakeError(score, "a tune must keep one tempo")
    ticks = int(re.search(r"division=(\d+)", events)[1])
    # The first track only conducts, and the others end a few ticks after their last bar line.
    ends = re.findall(r"Time=(\d+) +Meta event, end of track", events)[1:]
    eighths = {round(2 * int(end) / ticks) for end in ends}
    if len(eighths) != 1:
        raise BakeError(score, f"the voices differ in length: {sorted(eighths)} eighth notes")
    return eighths.pop() / 2 * int(tempos.pop()) / 1e6


def _perform(midi):
    if not SOUNDFONT.exists():
        raise BakeError(SOUNDFONT, "missing; install timgm6mb-soundfont")
    raw = midi.with_suffix(".raw")
    run_program(*SYNTHESISER, "-F", raw, SOUNDFONT, midi)
    return audio.from_bytes(raw.read_bytes(), channels=2)


def _fold(samples, length):
    """Lays whatever rings on after the last bar over the first."""
    padded = np.pad(samples, ((0, -len(samples) % length), (0, 0)))
    return padded.reshape(-1, length, 2).sum(axis=0)
