"""Particles of the rewards: the glow round the chosen medal, the trail behind a medal flying to
the bar, and the twinkle of a collected card."""

from spotlight_assets import pack
from spotlight_assets.particles import colour

P = "particle/"
STAR = "lizi/star.png"
TWINKLE = "lizi/sanhua_sparkle.png"


def steady(texture, rate, life, speed, size, start, end, spread, position_type, angle_variance=180.0):
    """A gentle emitter that runs for ever: a few pieces at a time drifting out and fading."""
    return {
        "texture": texture, "maxParticles": int(rate * life * 1.5) + 4, "emissionRate": rate, "duration": -1.0,
        "life": life, "lifeVariance": life * 0.3, "speed": speed, "speedVariance": speed * 0.4,
        "angle": 90.0, "angleVariance": angle_variance, "gravityX": 0.0, "gravityY": 0.0,
        "positionVarianceX": spread, "positionVarianceY": spread,
        "startSize": size, "startSizeVariance": size * 0.3, "endSize": size * 0.3,
        "startSpin": 0.0, "startSpinVariance": 40.0, "endSpin": 120.0, "endSpinVariance": 60.0,
        "startColor": colour(start), "endColor": colour(end), "positionType": position_type,
    }


# Round the chosen medal: soft gold stars rising from all of it, staying with the medal.
pack.particle(P + "faguang.plist", steady(STAR, 22.0, 1.0, 40.0, 34.0, (1.0, 0.93, 0.55, 1.0),
                                          (1.0, 0.8, 0.9, 0.0), 60.0, "relative"))
# Behind a medal on its way to the bar: stars left where they were born, so they trail it.
pack.particle(P + "gensui.plist", steady(STAR, 50.0, 0.6, 20.0, 28.0, (1.0, 0.9, 0.45, 1.0),
                                         (1.0, 0.7, 0.85, 0.0), 10.0, "world"))
# Over a collected card: a few white twinkles coming and going on its face.
pack.particle(P + "pai/kapian.plist", steady(TWINKLE, 6.0, 1.2, 8.0, 40.0, (1.0, 1.0, 0.9, 1.0),
                                             (1.0, 0.95, 1.0, 0.0), 90.0, "relative"))
