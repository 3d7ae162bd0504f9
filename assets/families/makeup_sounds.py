"""The makeup step's own sound: the soft swish of a brush over her face."""

from spotlight_assets import pack
from spotlight_assets.synth import Clip, noise, voice, SOFT


def brush():
    """Two strokes of soft noise, the second a little brighter, with a breath of tone."""
    c = Clip.of_seconds(0.42)
    c.add(noise(0.2, attack=0.06, release=0.08, decay=4, smooth=0.9, seed=21), gain=0.8)
    c.add(noise(0.18, attack=0.05, release=0.08, decay=5, smooth=0.8, seed=22), at=0.2, gain=0.7)
    c.add(voice(1200, 0.3, SOFT, attack=0.05, decay=10, glide_to=1500), at=0.05, gain=0.08)
    return c.normalised(0.55)


pack.sound("sound/shua.mp3", brush)
