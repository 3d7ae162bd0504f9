"""Sounds of the face-care step. The shower, the dryer, the cotton ball's sparkles and the mask's
clock loop while they last, so each is whole bars long and wraps its own tail."""

from spotlight_assets import pack
from spotlight_assets.synth import Clip, hz, voice, noise, BELL, SOFT, PLUCK

S = "sound/"


def tools_arrive():
    """A whoosh up and a bright pluck: the tools slide in."""
    c = Clip.of_seconds(0.7)
    c.add(noise(0.4, attack=0.25, release=0.1, decay=2, smooth=0.9, seed=21), gain=0.6)
    c.add(voice(hz("G5"), 0.3, PLUCK, decay=6), at=0.3, gain=0.6)
    c.add(voice(hz("D6"), 0.3, PLUCK, decay=6), at=0.38, gain=0.5)
    return c.normalised(0.7)


def ticking():
    """A soft tick and a lower tock each half second."""
    c = Clip.of_seconds(1.0, loop=True)
    for i, f in enumerate((2400, 1800)):
        c.add(noise(0.03, decay=120, smooth=0.3, seed=30 + i), at=i * 0.5, gain=0.4)
        c.add(voice(f, 0.05, SOFT, decay=60), at=i * 0.5, gain=0.5)
    return c.normalised(0.6)


def shower():
    """Water falling: a bright hiss with a faint patter."""
    c = Clip.of_seconds(2.0, loop=True)
    c.add(noise(2.0, attack=0.001, release=0.001, decay=0, smooth=0.35, seed=40), gain=0.5)
    for k in range(16):
        c.add(noise(0.04, decay=80, smooth=0.5, seed=41 + k), at=k * 0.125 + (k % 3) * 0.03, gain=0.3)
    return c.normalised(0.5)


def dryer():
    """The hum of a small motor under a rush of air."""
    c = Clip.of_seconds(2.0, loop=True)
    c.add(noise(2.0, attack=0.001, release=0.001, decay=0, smooth=0.8, seed=50), gain=0.7)
    c.add(voice(150, 2.0, SOFT, attack=0.001, release=0.001, decay=0), gain=0.25)
    c.add(voice(300, 2.0, SOFT, attack=0.001, release=0.001, decay=0), gain=0.1)
    return c.normalised(0.5)


def sparkles():
    """Little bells at random, high and light."""
    c = Clip.of_seconds(2.0, loop=True)
    for k, n in enumerate(["E7", "B6", "G7", "C7", "A6", "E7", "D7", "B6"]):
        c.add(voice(hz(n), 0.4, BELL, decay=8), at=k * 0.25 + (k % 2) * 0.06, gain=0.5)
    return c.normalised(0.55)


def brush():
    """A soft swish of a brush over skin."""
    c = Clip.of_seconds(0.35)
    c.add(noise(0.3, attack=0.08, release=0.12, decay=4, smooth=0.85, seed=60))
    return c.normalised(0.6)


def tiny_pop():
    """A small, bright pop: a spot opens."""
    c = Clip.of_seconds(0.14)
    c.add(voice(900, 0.1, SOFT, attack=0.001, decay=40, glide_to=1500))
    c.add(noise(0.02, decay=150, smooth=0.2, seed=61), gain=0.4)
    return c.normalised(0.7)


pack.sound(S + "daojuchuxian.mp3", tools_arrive)
pack.sound(S + "biao.mp3", ticking)
pack.sound(S + "pentou.mp3", shower)
pack.sound(S + "chuifengji.mp3", dryer)
pack.sound(S + "lizilingling.mp3", sparkles)
pack.sound(S + "shua.mp3", brush)
pack.sound(S + "fencizhen.mp3", tiny_pop)
