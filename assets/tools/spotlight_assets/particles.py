"""Particle definitions in the keys of docs/particle-format.md (angles in degrees, 90 up;
lengths in design units; times in seconds). `spotlight assets check` reports any other key.

Colours multiply the picture, so bursts use white pictures and give each particle its own tint.
A channel's variance is applied on its own: varying only green and blue keeps every tint between
gold, peach and pink and never lets one turn green."""

from __future__ import annotations


def colour(rgba) -> list[float]:
    return [float(c) for c in rgba]


def burst(texture: str, count: int, speed: float, size: float, tint, tint_variance=(0.0, 0.0), *,
          life: float = 0.9, gravity: float | None = None, spread: float = 10.0, spin: float = 0.0,
          spin_variance: float = 270.0, end_opacity: float = 0.15) -> dict:
    """A handful of pieces thrown out at once in every direction, each turning as it flies,
    arcing down and fading, like a small firework: few and large enough to read one by one.

    gravity defaults to the speed, so a piece turns over about a second after it leaves. Fading
    runs straight from start to end; ending a little above nothing keeps a piece solid for most
    of its flight, and by then it has shrunk enough not to pop."""
    r, g, b = tint
    variance = colour((0.0, *tint_variance, 0.0))
    return {
        "texture": texture,
        "maxParticles": count,
        "emissionRate": 0.0,  # the whole batch at the first frame
        "duration": 0.0,
        "life": life, "lifeVariance": life * 0.3,
        "speed": speed, "speedVariance": speed * 0.35,
        "angle": 90.0, "angleVariance": 180.0,
        "gravityX": 0.0, "gravityY": -(speed if gravity is None else gravity),
        "positionVarianceX": spread, "positionVarianceY": spread,
        "startSize": size, "startSizeVariance": size * 0.3,
        "endSize": size * 0.45, "endSizeVariance": size * 0.1,
        "startSpin": 0.0, "startSpinVariance": 30.0,
        "endSpin": spin, "endSpinVariance": spin_variance,
        "startColor": colour((r, g, b, 1.0)), "startColorVariance": variance,
        "endColor": colour((r, g, b, end_opacity)), "endColorVariance": variance,
        "positionType": "world",
    }
