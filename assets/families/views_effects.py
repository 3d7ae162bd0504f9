"""The view framework's pictures, particles and sounds: the three guide hands, the sparkle that
greets a newly applied item and the hearts that end a step.

Each hand is drawn pointing straight up with its fingertip at (0, 0), then turned and moved so that
the fingertip lands on the picture's anchor point, which the code puts on the target: the tap hand
at (0.25, 0.7), the jumping hand at its bottom centre, the moving hand at its top-left corner."""

from spotlight_assets import pack, particles, svg
from spotlight_assets.particles import colour
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE, SKIN
from spotlight_assets.synth import Clip, hz, voice, noise, BELL, PLUCK

C = "common/"
P = "particle/"
S = "sound/"


# ---- guide hands -----------------------------------------------------------------------------
def hand(press=0.0):
    """A plump cartoon hand pointing up, the fingertip at the origin; press > 0 bends it in a
    little as it taps. The cuff is mint so the hand reads on pink and sky screens alike."""
    skin = SKIN[1]
    shade = SKIN[2]
    dip = 6 * press
    return "".join([
        # folded fingers behind the pointing one
        svg.rect(2, 42 + dip, 26, 34, 13, skin, OUTLINE, 3),
        svg.rect(16, 48 + dip, 24, 32, 12, skin, OUTLINE, 3),
        svg.rect(28, 56 + dip, 20, 28, 10, skin, OUTLINE, 3),
        # the palm
        svg.rect(-18, 60 + dip, 66, 62, 24, skin, OUTLINE, svg.OUTLINE_W),
        # the pointing finger
        svg.rect(-11, 0, 22, 80 + dip, 11, skin, OUTLINE, svg.OUTLINE_W),
        svg.path(f"M -4,{16:g} Q 0,{13:g} 4,{16:g}", "none", shade, 2.5),  # the knuckle line
        svg.ellipse(-3, 14, 4, 9, WHITE, extra='opacity="0.55"'),
        # the thumb along the left side
        svg.path(f"M -16,{96 + dip:g} C -34,{88 + dip:g} -36,{70 + dip:g} -24,{66 + dip:g} "
                 f"C -14,{64 + dip:g} -8,{78 + dip:g} -4,{90 + dip:g}", skin, OUTLINE, 3),
        svg.ellipse(8, 86 + dip, 16, 8, WHITE, extra='opacity="0.35"'),
        # the cuff
        svg.rect(-20, 116 + dip, 70, 24, 10, tone("mint", 1), OUTLINE, svg.OUTLINE_W),
        svg.rect(-14, 120 + dip, 58, 6, 3, tone("mint", 0), extra='opacity="0.9"'),
    ])


def ripple(cx, cy):
    """Two rings and three ticks where the finger meets the screen."""
    return (svg.circle(cx, cy, 14, "none", WHITE, 4, 'opacity="0.9"')
            + svg.circle(cx, cy, 24, "none", tone("yellow", 1), 3, 'opacity="0.8"')
            + "".join(svg.path(f"M {cx + dx * 30:g},{cy + dy * 30:g} L {cx + dx * 40:g},{cy + dy * 40:g}",
                               "none", tone("yellow", 2), 4) for dx, dy in ((-0.7, -0.7), (0, -1), (0.7, -0.7))))


# The tap hand: 130 x 175, fingertip at (32.5, 52.5) (anchor 0.25, 0.7 with y up). The first frame
# hovers just above the spot, the second touches it with a ripple.
TAP_W, TAP_H = 130, 175
TIP = (TAP_W * 0.25, TAP_H * 0.3)
pack.picture(C + "head_click1.png", doc(TAP_W, TAP_H, at(TIP[0] + 4, TIP[1] - 4, hand(), rotate=-18, scale=0.82)))
pack.picture(C + "head_click2.png", doc(TAP_W, TAP_H, ripple(*TIP),
                                       at(TIP[0], TIP[1], hand(1.0), rotate=-18, scale=0.8)))
# The jumping hand points down at the bottom centre of its picture.
pack.picture(C + "head_guide.png", doc(100, 150, at(50, 147, hand(), rotate=180, scale=0.86)))
# The moving hand leads with its fingertip from the top-left corner.
pack.picture(C + "head_move.png", doc(120, 150, at(4, 3, hand(), rotate=-32, scale=0.8)))


# ---- sparkles of a newly applied item ----------------------------------------------------------
def flower(cx, cy, r, fill):
    petals = "".join(svg.ellipse(cx, cy - r * 0.55, r * 0.32, r * 0.5, fill,
                                 extra=f'transform="rotate({a} {cx:g} {cy:g})"') for a in range(0, 360, 72))
    return petals + svg.circle(cx, cy, r * 0.26, tone("yellow", 1))


# White pieces, so each particle's colour tints them; no outline, as a dark rim on a small fast
# piece reads as a speck.
pack.picture(C + "lizi/sanhua_flower.png", doc(48, 48, flower(24, 24, 22, WHITE)))
pack.picture(C + "lizi/sanhua_sparkle.png", doc(48, 48, svg.sparkle(24, 24, 23, WHITE)))
pack.picture(C + "lizi/sanhua_heart.png", doc(44, 44, svg.heart(22, 23, 38, "cream", outline=False)))


def scatter(texture, count, speed, size, tint, tint_variance, spin=360.0, life=0.8, gravity=260.0):
    """A shower around the item: thrown up and out at once, turning as it falls and fades away."""
    return particles.burst(texture, count, speed, size, tint, tint_variance, life=life, gravity=gravity,
                           spread=24.0, spin=spin, spin_variance=spin * 0.5, end_opacity=0.0)


# Three showers, one picked at random each time, so repeated choices do not look the same. The
# trophy pop-up throws the first one too, over the trophy as it grows.
SHOWERS = [
    scatter("lizi/sanhua_flower.png", 22, 260.0, 34.0, (1.0, 0.7, 0.85), (0.2, 0.15)),
    scatter("lizi/sanhua_sparkle.png", 26, 300.0, 30.0, (1.0, 0.9, 0.5), (0.1, 0.4), spin=180.0),
    scatter("lizi/sanhua_heart.png", 18, 240.0, 32.0, (1.0, 0.62, 0.8), (0.2, 0.25), spin=120.0, life=0.9),
]
for n, shower in enumerate(SHOWERS, 1):
    pack.particle(f"{P}sanhua{n}.plist", shower)

# ---- the hearts that end a step ----------------------------------------------------------------
pack.picture(C + "stepend/aixin.png", doc(64, 60, svg.heart(32, 31, 54, "pink")))
# Fluffy hearts rising from the whole bottom edge for a second and a half, drifting as they go.
pack.particle(P + "stepend/particle_maoaixin.plist", {
    "texture": "stepend/aixin.png",
    "maxParticles": 90,
    "emissionRate": 60.0,
    "duration": 1.5,
    "life": 2.2, "lifeVariance": 0.5,
    "speed": 520.0, "speedVariance": 160.0,
    "angle": 90.0, "angleVariance": 22.0,
    "gravityX": 0.0, "gravityY": -120.0,
    "positionVarianceX": 340.0, "positionVarianceY": 0.0,
    "startSize": 46.0, "startSizeVariance": 16.0,
    "endSize": 26.0, "endSizeVariance": 8.0,
    "startSpin": -20.0, "startSpinVariance": 20.0,
    "endSpin": 20.0, "endSpinVariance": 30.0,
    "startColor": colour((1.0, 1.0, 1.0, 1.0)),
    "startColorVariance": colour((0.0, 0.1, 0.1, 0.0)),
    "endColor": colour((1.0, 1.0, 1.0, 0.0)),
    "positionType": "world",
})


# ---- sounds ------------------------------------------------------------------------------------
def glitter():
    """A quick upward run of small bells: something new looks lovely on her."""
    c = Clip.of_seconds(0.75)
    for i, n in enumerate(["G6", "B6", "D7", "G7"]):
        c.add(voice(hz(n), 0.4, BELL, decay=7), at=i * 0.055, gain=0.7 - i * 0.08)
    c.add(noise(0.3, attack=0.02, release=0.1, decay=9, smooth=0.1, seed=5), gain=0.08)
    return c.normalised(0.7)


def hearts_fly():
    """A soft rising whoosh under a happy major chord, plucked upwards."""
    c = Clip.of_seconds(1.6)
    c.add(noise(0.8, attack=0.3, release=0.3, decay=1.5, smooth=0.9, seed=12), gain=0.5)
    for i, n in enumerate(["C5", "E5", "G5", "C6", "E6"]):
        c.add(voice(hz(n), 0.8, PLUCK, decay=3.5), at=0.12 + i * 0.08, gain=0.7)
    c.add(voice(hz("C7"), 0.7, BELL, decay=4), at=0.6, gain=0.35)
    return c.normalised(0.72)


pack.sound(S + "dress.mp3", glitter)
pack.sound(S + "stepend/aixinfeichu.mp3", hearts_fly)
