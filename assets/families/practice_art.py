"""The practice step's pictures: a dance studio with circles to tap, a piano stage with notes
falling to their keys, and the floating words that judge each beat."""

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import OUTLINE, WHITE

from _practice_geometry import (LANE_W, LANE_H, LANE_GLASS_TOP, KEY_W, KEY_H, NOTE, TARGET, RING, GIRL_H)

W = "common/3/wudao/"
G = "common/3/gangqin/"
SKY_TOP, SKY_BOTTOM = "#bfe6ff", "#ffe4f1"


# ---- dance studio ------------------------------------------------------------------------------

def studio():
    """A bright studio: pink walls, a long mirror with a barre, a honey wooden floor, bunting."""
    wall_defs, wall = svg.vgrad("#ffe9f3", "#ffd0e4")
    floor_defs, floor = svg.vgrad("#ffd9a0", "#f0ac6a")
    mirror_defs, mirror = svg.vgrad("#eaf8ff", "#bfe6ff")
    parts = [wall_defs, floor_defs, mirror_defs,
             svg.rect(-300, 0, 1280, 1024, 0, wall)]
    # Soft stripes on the wall.
    for x in range(-300, 980, 80):
        parts.append(svg.rect(x, 0, 40, 640, 0, WHITE, extra='opacity="0.25"'))
    # The mirror, with two gleams, and the barre across it.
    parts += [svg.rect(60, 180, 560, 380, 30, mirror, OUTLINE, svg.OUTLINE_W),
              svg.path("M 120,230 L 200,230 L 130,330 Z", WHITE, extra='opacity="0.6"'),
              svg.path("M 470,420 L 560,300 L 560,360 L 520,420 Z", WHITE, extra='opacity="0.45"'),
              svg.rect(20, 470, 640, 18, 9, svg.tone("peach", 2), OUTLINE, 3)]
    for x in (60, 340, 620):
        parts.append(svg.rect(x - 7, 486, 14, 150, 6, svg.tone("peach", 1), OUTLINE, 3))
    # Bunting along the top, in every hue of the game.
    hues = ["pink", "yellow", "mint", "sky", "lilac", "peach"]
    parts.append(svg.path("M -300,80 Q 340,190 980,80", "none", OUTLINE, 3))
    for i, x in enumerate(range(-260, 980, 70)):
        t = (x + 300) / 1280
        y = 80 + 110 * 4 * t * (1 - t) * 0.98
        hue = hues[i % len(hues)]
        parts.append(svg.polygon([(x - 22, y), (x + 22, y), (x, y + 46)], svg.tone(hue, 1), OUTLINE, 3))
    # The floor, its boards and a soft spotlight where she dances.
    parts.append(svg.rect(-300, 640, 1280, 400, 0, floor))
    parts.append(svg.rect(-300, 636, 1280, 10, 0, svg.tone("peach", 2)))
    for x in range(-300, 980, 110):
        parts.append(svg.path(f"M {x},646 L {x - 60 + (x - 340) * 0.4:g},1024", "none",
                              svg.tone("peach", 2), 2, 'opacity="0.5"'))
    parts.append(svg.ellipse(340, 900, 300, 70, WHITE, extra='opacity="0.35"'))
    for x, y, r in [(90, 130, 14), (600, 150, 12), (520, 600, 10), (150, 610, 9)]:
        parts.append(svg.sparkle(x, y, r, WHITE, 0.9))
    return svg.doc(680, 1024, svg.g(*parts, transform="translate(0 0)"))


pack.picture(W + "bg.png", studio())

DANCER = girl.Look(dress="lilac", shoes="pink", clip="yellow")
pack.picture(W + "girl.png", svg.doc(300, int(GIRL_H) + 20, girl.figure(150, GIRL_H + 10, GIRL_H, DANCER)))
pack.picture(W + "star.png", svg.doc(80, 80, svg.star(40, 40, 34, "yellow")))
pack.picture(W + "heart.png", svg.doc(70, 70, svg.heart(35, 37, 56, "pink")))
pack.picture(W + "note.png", svg.doc(70, 80, svg.path(
    "M 22,62 m -16,0 a 16,12 0 1,0 32,0 a 16,12 0 1,0 -32,0 M 38,62 L 38,12 Q 56,20 60,34",
    svg.tone("lilac", 1), OUTLINE, 4)))

# The circles a child taps: three candy colours, a glossy target with a star, and its ring.
CIRCLES = [("pink", "yellow"), ("sky", "yellow"), ("mint", "pink")]
for k, (hue, star_hue) in enumerate(CIRCLES, 1):
    c = TARGET / 2
    defs, fill = svg.rgrad(svg.tone(hue, 0), svg.tone(hue, 1))
    target = [defs,
              svg.circle(c, c + 3, c - 6, svg.tone(hue, 2), OUTLINE, svg.OUTLINE_W),
              svg.circle(c, c, c - 6, fill, OUTLINE, svg.OUTLINE_W),
              svg.circle(c, c, c - 14, "none", WHITE, 4, 'opacity="0.8"'),
              svg.star(c, c + 2, c * 0.5, star_hue),
              svg.ellipse(c - c * 0.35, c - c * 0.5, c * 0.3, c * 0.13, WHITE, extra='opacity="0.6"')]
    pack.picture(W + f"ui/quanquan{k}.png", svg.doc(TARGET, TARGET, *target))
    r = RING / 2
    ring = [svg.circle(r, r, r - 8, "none", OUTLINE, 14),
            svg.circle(r, r, r - 8, "none", svg.tone(hue, 2), 9),
            svg.circle(r, r, r - 8, "none", WHITE, 3, 'opacity="0.8"')]
    for i in range(8):
        ring.append(svg.at(r, r, svg.sparkle(0, -(r - 8), 7, WHITE, 0.95), rotate=i * 45))
    pack.picture(W + f"ui/quanhuan{k}.png", svg.doc(RING, RING, *ring))


# ---- piano stage -------------------------------------------------------------------------------

def concert():
    """A little concert stage at night: velvet curtains, footlights and a sky of stars."""
    sky_defs, sky = svg.vgrad("#5b3b8c", "#c9a8f5", "#9670d6")
    floor_defs, floor = svg.vgrad(svg.tone("lilac", 1), svg.tone("lilac", 2))
    curtain_defs, curtain = svg.vgrad(svg.tone("pink", 1), svg.tone("pink", 2))
    parts = [sky_defs, floor_defs, curtain_defs, svg.rect(-300, 0, 1280, 1024, 0, sky)]
    for i, (x, y, r) in enumerate([(80, 120, 10), (200, 60, 7), (330, 150, 12), (470, 80, 8), (600, 180, 10),
                                   (140, 300, 6), (540, 330, 7), (-120, 200, 9), (800, 260, 9), (40, 480, 6),
                                   (630, 520, 6)]):
        parts.append(svg.sparkle(x, y, r, WHITE if i % 2 else svg.tone("yellow", 0), 0.9))
    for x, y in [(-180, 540), (860, 520)]:
        parts.append(svg.cloud(x, y, 260, WHITE, 0.25))
    parts.append(svg.rect(-300, 820, 1280, 220, 0, floor))
    parts.append(svg.rect(-300, 812, 1280, 16, 0, svg.tone("yellow", 2), OUTLINE, 3))
    for x in range(-260, 980, 120):
        parts.append(svg.ellipse(x, 840, 24, 10, svg.tone("yellow", 0), OUTLINE, 2))
    # Curtains down both sides and a swag across the top.
    left = [svg.path("M -400,0 L 100,0 Q 30,420 70,830 L -400,830 Z", curtain, OUTLINE, svg.OUTLINE_W)]
    for k in (1, 2, 3):
        left.append(svg.path(f"M {100 - k * 30},0 Q {30 - k * 30},420 {70 - k * 30},830", "none",
                             svg.tone("pink", 0), 3, 'opacity="0.6"'))
    parts.append(svg.g(*left))
    parts.append(svg.g(*left, transform="translate(680 0) scale(-1 1)"))
    parts.append(svg.path("M -300,0 L 980,0 L 980,70 Q 660,150 340,70 Q 20,150 -300,70 Z", curtain,
                          OUTLINE, svg.OUTLINE_W))
    for x in range(-260, 980, 80):
        parts.append(svg.circle(x, 74 + (20 if abs(x - 340) > 160 else 0), 8, svg.tone("yellow", 1), OUTLINE, 2))
    return svg.doc(680, 1024, *parts)


pack.picture(G + "bg.png", concert())


def piano_body():
    """The piano's cabinet behind the lanes: glossy lilac with a golden rim, open at the top."""
    w, h = 520, 300
    defs, fill = svg.vgrad(svg.tone("lilac", 0), svg.tone("lilac", 2), svg.tone("lilac", 1))
    parts = [defs,
             svg.rect(4, 20, w - 8, h - 24, 36, svg.tone("lilac", 2), OUTLINE, svg.OUTLINE_W),
             svg.rect(4, 4, w - 8, h - 30, 36, fill, OUTLINE, svg.OUTLINE_W),
             svg.rect(16, 16, w - 32, h - 54, 26, "none", svg.tone("yellow", 1), 5),
             svg.ellipse(130, 40, 90, 12, WHITE, extra='opacity="0.5"')]
    for x in (60, w - 60):
        parts.append(svg.star(x, h - 60, 18, "yellow"))
    return svg.doc(w, h, *parts)


pack.picture(G + "piano.png", piano_body())

# A lane: a soft glass column the notes slide down, lighter towards the keys. Its glass stops
# below the progress bar, which stands in the clear top of the lane.
lane_defs, lane_fill = svg.vgrad("#ffffff", svg.tone("sky", 0))
pack.picture(G + "lane.png", svg.doc(LANE_W, LANE_H, lane_defs,
                                     svg.rect(6, LANE_GLASS_TOP, LANE_W - 12, LANE_H - LANE_GLASS_TOP - 4, 30,
                                              lane_fill, OUTLINE, 3,
                                              'fill-opacity="0.35" stroke-opacity="0.5"')))


def key(hue_top, hue_body, glow=None):
    """A fat piano key as a candy button; glow draws the same shape lit as a flash."""
    if glow:
        return svg.doc(KEY_W, KEY_H, svg.rect(4, 4, KEY_W - 8, KEY_H - 8, 26, glow, WHITE, 6, 'opacity="0.85"'),
                       svg.ellipse(KEY_W / 2, KEY_H * 0.3, KEY_W * 0.32, KEY_H * 0.1, WHITE, extra='opacity="0.7"'))
    return svg.doc(KEY_W, KEY_H, svg.candy_button(KEY_W / 2, KEY_H / 2, KEY_W - 8, KEY_H - 8, hue_body, radius=26))


for n, hue in enumerate(["pink", "yellow", "mint"], 1):
    pack.picture(G + f"ui/key{n}.png", key(None, hue))
pack.picture(G + "ui/disehuang.png", key(None, None, svg.tone("yellow", 1)))
pack.picture(G + "ui/diselv.png", key(None, None, svg.tone("mint", 2)))
pack.picture(G + "ui/disehong.png", key(None, None, "#ff6b7a"))


def note(hue, shape):
    """A falling note a child wants to catch: a glossy music note or a star, in a candy hue."""
    s = NOTE
    defs, fill = svg.rgrad(svg.tone(hue, 0), svg.tone(hue, 1))
    if shape == "star":
        return svg.doc(s, s, svg.star(s / 2, s / 2 + 2, s / 2 - 6, hue))
    if shape == "heart":
        return svg.doc(s, s, svg.heart(s / 2, s / 2 + 4, s - 16, hue))
    if shape == "double":
        body = (svg.ellipse(24, 70, 17, 13, fill, OUTLINE, 4) + svg.ellipse(68, 62, 17, 13, fill, OUTLINE, 4)
                + svg.path("M 39,68 L 39,18 L 83,10 L 83,60", "none", OUTLINE, 6)
                + svg.path("M 39,18 L 83,10 L 83,24 L 39,32 Z", svg.tone(hue, 2), OUTLINE, 3))
        return svg.doc(s, s, defs, body, svg.ellipse(20, 64, 6, 3, WHITE, extra='opacity="0.7"'))
    body = (svg.ellipse(34, 68, 22, 16, fill, OUTLINE, 4)
            + svg.path("M 54,66 L 54,10 Q 80,20 82,44 Q 72,30 58,30", svg.tone(hue, 1), OUTLINE, 4))
    return svg.doc(s, s, defs, body, svg.ellipse(28, 61, 8, 4, WHITE, extra='opacity="0.7"'))


NOTES = [("pink", "note"), ("sky", "double"), ("yellow", "star"), ("mint", "note"), ("lilac", "double"),
         ("peach", "heart")]
for n, (hue, shape) in enumerate(NOTES, 1):
    pack.picture(G + f"ui/yinfu{n}.png", note(hue, shape))

# The progress bar: a pill frame and its golden filling.
pack.picture(G + "ui/jindu_frame.png", svg.doc(420, 56, svg.rect(4, 4, 412, 48, 24, svg.tone("cream", 0),
                                                                 OUTLINE, svg.OUTLINE_W)))
bar_defs, bar_fill = svg.vgrad(svg.tone("yellow", 0), svg.tone("yellow", 2), svg.tone("yellow", 1))
pack.picture(G + "ui/jindu_pro.png", svg.doc(400, 36, bar_defs, svg.rect(0, 0, 400, 36, 18, bar_fill),
                                             svg.ellipse(110, 10, 90, 5, WHITE, extra='opacity="0.6"')))
pack.picture(G + "ui/jindu_star.png", svg.doc(80, 80, svg.star(40, 40, 34, "yellow")))


# ---- judgements ----------------------------------------------------------------------------------
# Shown at the small screen scale, about their own size: big enough to read at a glance over a
# circle or a key, small enough not to hide the next one.

# The word itself is a text the game puts over its sparkles, in the player's language and tinted
# like the beat; the picture gives it a soft cloud of the beat's colour to stand on.
def word(hue, w=300, h=120):
    return svg.doc(w, h, svg.ellipse(w / 2, h / 2 + 4, w * 0.44, h * 0.34, svg.tone(hue, 0), extra='opacity="0.55"'),
                   svg.sparkle(24, 26, 14, WHITE), svg.sparkle(w - 26, h - 30, 11, WHITE))


pack.picture(G + "ui/perfect.png", word("yellow"))
pack.picture(G + "ui/good.png", word("mint"))
pack.picture(G + "ui/miss.png", word("sky", w=230))


def halo(size=320, rays=12):
    c = size / 2
    parts = []
    for i in range(rays):
        parts.append(svg.at(c, c, svg.polygon([(-22, -40), (22, -40), (0, -c + 6)], svg.tone("yellow", 0 if i % 2 else 1)),
                            rotate=i * 360 / rays))
    defs, fill = svg.rgrad("#ffffff", svg.tone("yellow", 0))
    parts.append(defs + svg.circle(c, c, c * 0.35, fill, extra='opacity="0.8"'))
    return svg.doc(size, size, svg.g(*parts, opacity=0.85))


pack.picture(G + "ui/perfectbeiguang.png", halo())
