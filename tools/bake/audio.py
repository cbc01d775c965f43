"""Sound in memory: arrays of float samples, one row for each instant and a column a channel."""

import numpy as np

from .programs import run_program

RATE = 44100
CEILING = 0.8  # the highest peak; MP3 coding overshoots a little


def from_bytes(raw, channels):
    return np.frombuffer(raw, "<f4").reshape(-1, channels)


def sox(samples, *effects):
    """The samples after a chain of SoX effects."""
    channels = samples.shape[1]
    stream = _stream(channels)
    raw = run_program("sox", "-R", *stream, *stream, *effects, feed=_to_bytes(samples))
    return from_bytes(raw, channels)


def amplitude(decibels):
    return 10 ** (decibels / 20)


def at_loudness(samples, decibels, window):
    """Scales the samples so that their loudest `window` seconds have the given level."""
    samples = samples / (4 * np.abs(samples).max())
    heard = sox(samples, "highpass", 100, "treble", 4, 1500)  # roughly as the ear weighs pitches
    span = round(window * RATE)
    energy = np.cumsum(np.pad(np.mean(heard.astype(float) ** 2, axis=1), span))
    level = np.sqrt((energy[span:] - energy[:-span]).max() / span)
    return _round_off_peaks(samples * (amplitude(decibels) / level))


def write(samples, path):
    """Writes a WAV or an MP3, by the ending of the path."""
    wav = ("sox", "-R", "-D", *_stream(samples.shape[1]), "-b", 16, "-e", "signed", "-t", "wav")
    if path.suffix == ".wav":
        run_program(*wav, path, feed=_to_bytes(samples))
    else:
        # Writing to a file, LAME records its padding in the header, and the decoder leaves it out.
        coded = run_program(*wav, "-", feed=_to_bytes(samples))
        run_program("lame", "--quiet", "--noreplaygain", "-V", 2, "-", path, feed=coded)


def _round_off_peaks(samples):
    """Bends the few samples that come near the ceiling so that they stay under it."""
    knee = 0.7 * CEILING
    room = CEILING - knee
    excess = np.maximum(np.abs(samples) - knee, 0)
    return samples - np.sign(samples) * (excess - room * np.tanh(excess / room))


def _stream(channels):
    return ("-t", "f32", "-L", "-r", RATE, "-c", channels, "-")


def _to_bytes(samples):
    return samples.astype("<f4").tobytes()
