"""A small additive synthesiser for the game's sounds: voices made of partials under an
envelope, mixed into clips and written as WAV or, through lame, as MP3.

    clip = synth.Clip.of_seconds(0.3)
    clip.add(synth.voice(880, 0.25, synth.BELL), at=0.0)
    pack.sound("sound/ding.mp3", lambda: clip)
"""

from __future__ import annotations

import math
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
        start = int(at * RATE)
        n = len(self.samples)
        s = self.samples
        for i, v in enumerate(sound):
            j = start + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            s[j] += v * gain
        return self

    def normalised(self, peak: float = 0.85) -> "Clip":
        top = max((abs(v) for v in self.samples), default=0.0)
        if top > 0:
            k = peak / top
            self.samples = array("d", (v * k for v in self.samples))
        return self


def envelope(n: int, attack: float, release: float, decay: float = 0.0) -> list[float]:
    """Attack and release in seconds; decay > 0 makes the body fall off exponentially."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE))
    out = []
    for i in range(n):
        level = min(1.0, i / a)
        if decay:
            level *= math.exp(-decay * i / RATE)
        if i > n - r:
            level *= max(0.0, (n - i) / r)
        out.append(level)
    return out


def voice(freq: float, seconds: float, timbre=SOFT, attack: float = 0.005, release: float = 0.05,
          decay: float = 3.0, vibrato: float = 0.0, glide_to: float | None = None) -> array:
    """One note. glide_to slides the pitch to another frequency over the note."""
    n = int(seconds * RATE)
    env = envelope(n, attack, release)
    out = array("d", bytes(8 * n))
    for mult, amp, speed in timbre:
        phase = 0.0
        for i in range(n):
            t = i / RATE
            f = freq if glide_to is None else freq + (glide_to - freq) * (i / n)
            if vibrato:
                f *= 1 + 0.006 * math.sin(2 * math.pi * vibrato * t)
            phase += 2 * math.pi * f * mult / RATE
            out[i] += amp * math.sin(phase) * math.exp(-decay * speed * t) * env[i]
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
