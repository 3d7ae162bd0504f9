"""The shell's particle definitions."""

from spotlight_assets import pack

P = "particle/"


def burst(texture, count, speed, life, size, colours, gravity=(0, -160), duration=0.25):
    """A one-off burst: count particles thrown out in every direction within duration seconds."""
    start, end = colours
    return {
        "texture": texture, "maxParticles": count, "duration": duration,
        "emissionRate": count / duration, "life": life, "lifeVariance": life * 0.3,
        "speed": speed, "speedVariance": speed * 0.4, "angle": 90.0, "angleVariance": 180.0,
        "gravity": list(gravity), "positionVariance": [16.0, 16.0],
        "startSize": size, "endSize": size * 0.2, "spin": 180.0,
        "startColor": list(start), "endColor": list(end),
    }


GOLD = ((1.0, 0.95, 0.65, 1.0), (1.0, 0.75, 0.9, 0.0))
PINK = ((1.0, 0.8, 0.9, 1.0), (0.85, 0.7, 1.0, 0.0))

pack.particle(P + "xiaoxing.plist", burst("xingxing.png", 30, 170.0, 0.8, 30.0, GOLD))
pack.particle(P + "home_start.plist", burst("lizi/heart.png", 40, 260.0, 1.0, 34.0, PINK, duration=0.3))
# A small steady trail that the more-games button carries round its edge for ever.
pack.particle(P + "moregames/anniu_gen.plist", {
    "texture": "xingxing.png", "maxParticles": 30, "duration": -1.0, "emissionRate": 30.0,
    "life": 0.6, "lifeVariance": 0.2, "speed": 20.0, "speedVariance": 10.0,
    "angle": 90.0, "angleVariance": 180.0, "gravity": [0.0, 0.0], "positionVariance": [4.0, 4.0],
    "startSize": 18.0, "endSize": 4.0, "spin": 90.0,
    "startColor": [1.0, 1.0, 0.85, 1.0], "endColor": [1.0, 0.85, 0.95, 0.0],
})
