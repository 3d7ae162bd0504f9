"""A small additive synthesiser for the game's sounds: voices made of partials under an
envelope, mixed into clips and written as WAV or, through lame, as MP3.

    clip = synth.Clip.of_seconds(0.3)
    clip.add(synth.voice(880, 0.25, synth.BELL), at=0.0)
    pack.sound("sound/ding.mp3", lambda: clip)
"""

from __future__ import annotations

import functools
import itertools
import math
import operator
import os
import random
import struct
import subprocess
import tempfile
import wave
from array import array
from pathlib import Path

RATE = 44100

# Timbres: (multiple of the fundamental, relative amplitude, decay speed-up of that partial).
SOFT = ((1, 1.0, 1.0), (2, 0.25, 1.5), (3, 0.08, 2.0))
BELL = ((1, 1.0, 1.0), (2.76, 0.45, 1.8), (5.4, 0.25, 2.6), (8.9, 0.12, 3.5))
FLUTE = ((1, 1.0, 1.0), (2, 0.12, 1.0), (3, 0.05, 1.0))
PLUCK = ((1, 1.0, 1.0), (2, 0.5, 1.6), (3, 0.3, 2.2), (4, 0.15, 3.0))
ORGAN = ((1, 1.0, 1.0), (2, 0.5, 1.0), (4, 0.25, 1.0))

NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(note: str) -> float:
    """'A4' -> 440.0; '#' raises and 'b' lowers by a semitone ('F#4', 'Bb3')."""
    name, rest = note[0].upper(), note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + NOTE_NAMES[name] + shift
    return 440.0 * 2 ** ((midi - 69) / 12)


def _scaled(values, gain: float):
    return values if gain == 1.0 else map(float(gain).__mul__, values)


class Clip:
    """Mono samples in -1..1. A looping clip wraps whatever sounds past its end round to its
    start, so the seam of the loop carries the same tails as every other bar."""

    def __init__(self, samples: array, loop: bool = False):
        self.samples = samples
        self.loop = loop

    @classmethod
    def of_seconds(cls, seconds: float, loop: bool = False) -> "Clip":
        return cls(array("d", bytes(8 * int(seconds * RATE))), loop)

    @property
    def seconds(self) -> float:
        return len(self.samples) / RATE

    def add(self, sound: array, at: float = 0.0, gain: float = 1.0) -> "Clip":
        # Slices at a time, summed by map() rather than sample by sample in Python: the tunes
        # add hundreds of notes, and this keeps the pack's first build short.
        n = len(self.samples)
        start = int(at * RATE)
        if self.loop:
            start %= n
        taken = 0
        while taken < len(sound) and start < n:
            count = min(len(sound) - taken, n - start)
            part = sound[taken:taken + count]
            self.samples[start:start + count] = array(
                "d", map(operator.add, self.samples[start:start + count], _scaled(part, gain)))
            taken += count
            if not self.loop:
                break
            start = 0
        return self

    def normalised(self, peak: float = 0.85) -> "Clip":
        top = max(map(abs, self.samples), default=0.0)
        if top > 0:
            self.samples = array("d", _scaled(self.samples, peak / top))
        return self


def _powers(ratio: float, n: int):
    """1, ratio, ratio², ...: an exponential fall sampled without calling exp() n times."""
    return itertools.accumulate(itertools.repeat(ratio, n - 1), operator.mul, initial=1.0)


def envelope(n: int, attack: float, release: float, decay: float = 0.0) -> array:
    """Attack and release in seconds; decay > 0 makes the body fall off exponentially."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    level = array("d", itertools.repeat(1.0, n))
    rise = min(a, n)
    level[:rise] = array("d", map((1.0 / a).__mul__, range(rise)))
    if decay and n:
        level = array("d", map(operator.mul, level, _powers(math.exp(-decay / RATE), n)))
    fall_from = max(0, n - r + 1)
    level[fall_from:] = array("d", map(operator.mul, level[fall_from:],
                                       (max(0.0, (n - i) / r) for i in range(fall_from, n))))
    return level


@functools.lru_cache(maxsize=512)
def voice(freq: float, seconds: float, timbre=SOFT, attack: float = 0.005, release: float = 0.05,
          decay: float = 3.0, vibrato: float = 0.0, glide_to: float | None = None) -> array:
    """One note. glide_to slides the pitch to another frequency over the note.

    Tunes play the same note again and again, so a note is made once and shared: callers read
    the samples and never change them."""
    n = int(seconds * RATE)
    freq = float(freq)  # float methods below: an int's would refuse a float
    env = envelope(n, attack, release)
    # The pitch of each sample; the phase is its running sum, as a real oscillator's is.
    step = 2 * math.pi / RATE
    if glide_to is None and not vibrato:
        base_phase = array("d", map((freq * step).__mul__, range(1, n + 1)))
    else:
        if glide_to is None:
            pitch = itertools.repeat(freq, n)
        else:
            pitch = map(freq.__add__, map(((glide_to - freq) / n).__mul__, range(n)))
        if vibrato:
            wobble = map(math.sin, map((2 * math.pi * vibrato / RATE).__mul__, range(n)))
            pitch = map(operator.mul, pitch, map((1.0).__add__, map((0.006).__mul__, wobble)))
        base_phase = array("d", itertools.accumulate(map(step.__mul__, pitch)))
    out = array("d", bytes(8 * n))
    for mult, amp, speed in timbre:
        partial = map(math.sin, map(float(mult).__mul__, base_phase))
        fall = _powers(math.exp(-decay * speed / RATE), n)
        out = array("d", map(operator.add, out,
                             map(operator.mul, map(float(amp).__mul__, partial), map(operator.mul, fall, env))))
    return out


def noise(seconds: float, attack: float = 0.002, release: float = 0.05, decay: float = 20.0,
          smooth: float = 0.6, seed: int = 1) -> array:
    """A burst of soft noise; smooth near 1 makes it darker (a brush), near 0 brighter (a click)."""
    rnd = random.Random(seed)
    n = int(seconds * RATE)
    env = envelope(n, attack, release, decay)
    out = array("d", bytes(8 * n))
    last = 0.0
    for i in range(n):
        last = smooth * last + (1 - smooth) * rnd.uniform(-1, 1)
        out[i] = last * env[i]
    return out


def write(clip: Clip, target: Path, lame: str = "lame") -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    pcm = array("h", (int(max(-1.0, min(1.0, v)) * 32767) for v in clip.samples))
    if pcm.itemsize != 2:
        raise RuntimeError("16-bit samples expected")
    fd, wav_path = tempfile.mkstemp(suffix=".wav", dir=target.parent, prefix=".tmp-")
    os.close(fd)
    try:
        with wave.open(wav_path, "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(struct.pack(f"<{len(pcm)}h", *pcm))
        if target.suffix == ".wav":
            os.replace(wav_path, target)
            return
        tmp_mp3 = target.with_name(".tmp-" + target.name)
        # Constant bit rate with the encoder's delay and padding recorded in its info frame, so a
        # player that honours it loops a background tune without a gap.
        result = subprocess.run([lame, "--quiet", "--cbr", "-b", "128", "--resample", "44.1",
                                 wav_path, str(tmp_mp3)], capture_output=True)
        if result.returncode != 0:
            raise RuntimeError(f"lame failed: {result.stderr.decode().strip()}")
        os.replace(tmp_mp3, target)
    finally:
        if os.path.exists(wav_path):
            os.unlink(wav_path)
