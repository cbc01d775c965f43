"""A sound effect mixed from synthesised layers; content/sound/effects.toml explains the keys."""

import numpy as np

from . import audio

LOUDNESS = -15  # decibels, over the loudest moment
MOMENT = 0.15  # seconds
ROOM_TO_RING = 1  # seconds
INAUDIBLE = -60  # decibels under the peak
HEADROOM = -12  # decibels, so that no filter clips


def render(layers, finish="", softer=0):
    notes = [note for layer in layers for note in _notes(**layer)]
    mix = _silence(max(map(len, notes)) / audio.RATE + ROOM_TO_RING)
    for note in notes:
        mix[: len(note)] += note
    mix = audio.sox(_at_peak(mix, HEADROOM), "highpass", 40, *finish.split())
    return audio.at_loudness(_trimmed(mix), LOUDNESS - softer, MOMENT)


def _notes(wave, length, at=0, attack=0.003, hold=0, gain=0, filter=""):
    """Each playing of a layer, after the silence that leads up to it."""
    chain = f"synth {length} {wave} gain {HEADROOM} {filter}"
    tone = audio.sox(_silence(length), *chain.split())
    time = np.arange(len(tone))[:, None] / audio.RATE
    swell = np.interp(time, [0, attack], [0, 1])
    decay = np.interp(time, [max(attack, hold), length], [1, 0]) ** 2.5
    note = _at_peak(tone * swell * decay, gain)
    return [np.concatenate([_silence(start), note]) for start in np.atleast_1d(at)]


def _silence(seconds):
    return np.zeros((round(seconds * audio.RATE), 1))


def _at_peak(samples, decibels):
    return samples * (audio.amplitude(decibels) / np.abs(samples).max())


def _trimmed(samples):
    audible = np.flatnonzero(np.abs(_at_peak(samples, 0)) > audio.amplitude(INAUDIBLE))
    return samples[: audible[-1] + 1]
