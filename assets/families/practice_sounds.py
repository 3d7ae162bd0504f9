"""The practice step's sounds: a sparkly pop for a danced circle and seven piano notes."""

from spotlight_assets import pack
from spotlight_assets.synth import Clip, hz, voice, noise, BELL, PLUCK, SOFT

S = "sound/3/"


def twinkle():
    """A tapped circle: a bubbly rise capped by a little bell."""
    c = Clip.of_seconds(0.4)
    c.add(voice(520, 0.12, SOFT, attack=0.002, decay=24, glide_to=1250), gain=0.7)
    c.add(voice(hz("E6"), 0.3, BELL, decay=9), at=0.06, gain=0.6)
    c.add(noise(0.05, decay=80, smooth=0.3, seed=7), gain=0.15)
    return c.normalised(0.75)


def piano_note(name):
    """One key of a toy piano: a plucked tone with a soft bell over it."""
    c = Clip.of_seconds(0.9)
    c.add(voice(hz(name), 0.85, PLUCK, attack=0.003, decay=5), gain=0.8)
    c.add(voice(hz(name) * 2, 0.5, BELL, attack=0.003, decay=9), gain=0.2)
    return c.normalised(0.75)


pack.sound(S + "wudao.mp3", twinkle)
for n, name in enumerate(["C5", "D5", "E5", "F5", "G5", "A5", "B5"], 1):
    pack.sound(S + f"yinfu{n}.mp3", piano_note, name)
