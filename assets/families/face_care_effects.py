"""Particles of the face-care step: the shower's spray, the dryer's air, the bubbles rising from her
foamed hair and the sparkles of the cotton ball. Each runs until its tool or its bubble is put
away, so each emits forever."""

from spotlight_assets import pack, svg
from spotlight_assets.particles import colour
from spotlight_assets.svg import doc, tone, WHITE

C = "common/1/lizi/"
P = "particle/"

pack.picture(C + "shuidi.png", doc(24, 32, svg.path("M 12,2 C 18,12 22,18 22,22 A 10,10 0 0 1 2,22 C 2,18 6,12 12,2 Z",
                                                    WHITE)))
pack.picture(C + "feng.png", doc(64, 24, svg.path("M 4,14 Q 20,2 36,12 T 60,10", "none", WHITE, 5)))
pack.picture(C + "paopao.png", doc(32, 32, svg.circle(16, 16, 13, WHITE, WHITE, 2, 'fill-opacity="0.35"'),
                                   svg.ellipse(11, 11, 4, 2.5, WHITE)))


def forever(texture, rate, life, speed, angle, spread, size, start, end, gravity=(0.0, 0.0), position=(0.0, 0.0),
            kind="world"):
    return {
        "texture": texture, "maxParticles": int(rate * life * 1.5) + 1, "emissionRate": rate, "duration": -1.0,
        "life": life, "lifeVariance": life * 0.25, "speed": speed, "speedVariance": speed * 0.25,
        "angle": angle, "angleVariance": spread, "gravityX": gravity[0], "gravityY": gravity[1],
        "positionVarianceX": position[0], "positionVarianceY": position[1],
        "startSize": size, "startSizeVariance": size * 0.3, "endSize": size * 0.6, "endSizeVariance": size * 0.1,
        "startColor": colour(start), "endColor": colour(end), "positionType": kind,
    }


# Drops thrown down and to the left out of the rose, falling where they were sprayed.
pack.particle(P + "pentou.plist", forever("1/lizi/shuidi.png", 60, 0.6, 260, 225, 16, 18,
                                          (0.75, 0.9, 1.0, 0.95), (0.75, 0.9, 1.0, 0.0), gravity=(0, -500),
                                          position=(10, 10)))
# Warm air out of the nozzle; the code turns the system with the dryer, so along x is "out".
pack.particle(P + "chuifengji.plist", forever("1/lizi/feng.png", 24, 0.5, 300, 44, 10, 40,
                                              (1.0, 0.95, 0.85, 0.9), (1.0, 0.85, 0.9, 0.0), kind="relative"))
# Tiny bubbles rising out of a foamed bubble.
pack.particle(P + "paopao.plist", forever("1/lizi/paopao.png", 3, 1.6, 40, 90, 40, 20,
                                          (1.0, 1.0, 1.0, 0.9), (0.85, 0.95, 1.0, 0.0), gravity=(0, 10),
                                          position=(20, 8)))
# Gold and pink sparkles around the cotton ball as it passes over her face.
pack.particle(P + "ccshuang.plist", forever("lizi/sanhua_sparkle.png", 20, 0.7, 40, 90, 180, 24,
                                            (1.0, 0.9, 0.6, 1.0), (1.0, 0.7, 0.85, 0.0), position=(30, 30)))
