"""The shell's particle definitions."""

from spotlight_assets import pack
from spotlight_assets.particles import burst, colour

P = "particle/"
STAR = "lizi/star.png"

# The next button appears: a small gold sparkle around it.
pack.particle(P + "xiaoxing.plist", burst(STAR, 18, 230.0, 30.0, (1.0, 0.86, 0.42), (0.08, 0.3)))
# The start button is pressed: a bigger one in pinks, which stand out from the yellow button.
pack.particle(P + "home_start.plist", burst(STAR, 26, 300.0, 38.0, (1.0, 0.72, 0.8), (0.12, 0.2), life=1.0))
# A small steady trail that the more-games button carries round its edge for ever; left where
# they were born, so they trail behind it.
pack.particle(P + "moregames/anniu_gen.plist", {
    "texture": "xingxing.png", "maxParticles": 30, "emissionRate": 30.0, "duration": -1.0,
    "life": 0.6, "lifeVariance": 0.2, "speed": 20.0, "speedVariance": 10.0,
    "angle": 90.0, "angleVariance": 180.0, "gravityX": 0.0, "gravityY": 0.0,
    "positionVarianceX": 4.0, "positionVarianceY": 4.0,
    "startSize": 18.0, "endSize": 4.0, "startSpin": 0.0, "endSpin": 90.0,
    "startColor": colour((1.0, 1.0, 0.85, 1.0)), "endColor": colour((1.0, 0.85, 0.95, 0.0)),
    "positionType": "world",
})
