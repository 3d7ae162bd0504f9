"""Particles, sounds and settings of the side services, and the pictures of the demo publisher
whose apps our own catalogue server promotes when the game runs on a PC."""

from spotlight_assets import pack, svg, synth
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE
from spotlight_assets.synth import Clip, hz, voice, noise, BELL, PLUCK, SOFT

# The pack names the built-in demo server; a real build names its publisher's server here.
pack.data("promotion_server.txt", "demo\n")

# The trophy pop-up throws the first of the item sparkles over a new trophy; the view framework's
# family draws it, as it draws all three.


def cheer():
    """A little fanfare over a soft crowd's cheer: a trophy was won."""
    c = Clip.of_seconds(2.2)
    c.add(noise(1.6, attack=0.25, release=0.8, decay=1.2, smooth=0.7, seed=17), gain=0.35)
    for i, n in enumerate(["G4", "C5", "E5", "G5"]):
        c.add(voice(hz(n), 0.3, PLUCK, decay=5), at=i * 0.12, gain=0.8)
    for n in ["C5", "E5", "G5", "C6"]:
        c.add(voice(hz(n), 1.2, BELL, decay=2.5), at=0.5, gain=0.35)
    return c.normalised(0.75)


def shutter():
    """A camera's two-part click."""
    c = Clip.of_seconds(0.28)
    c.add(noise(0.04, decay=110, smooth=0.1, seed=5), gain=0.7)
    c.add(noise(0.05, decay=90, smooth=0.3, seed=6), at=0.11, gain=0.6)
    c.add(voice(2400, 0.05, SOFT, decay=60), at=0.11, gain=0.25)
    return c.normalised(0.7)


pack.sound("sound/hecai.mp3", cheer)
pack.sound("sound/printscreen/xiangji.mp3", shutter)


# ---- the demo publisher's app icons ------------------------------------------------------------
def tile(hue_top, hue_bottom, *motif):
    defs, fill = svg.vgrad(hue_top, hue_bottom)
    return doc(128, 128, defs, svg.rect(0, 0, 128, 128, 28, fill),
               svg.ellipse(40, 22, 30, 10, WHITE, extra='opacity="0.45"'), *motif)


def pony():
    return [svg.ellipse(64, 84, 34, 22, WHITE, OUTLINE, 4),
            svg.path("M 82,72 L 94,36 Q 112,36 110,56 L 100,76 Z", WHITE, OUTLINE, 4),
            svg.path("M 94,36 Q 80,30 74,52 Q 70,62 80,70", tone("pink"), OUTLINE, 3),
            svg.circle(102, 50, 3, OUTLINE),
            svg.path("M 44,100 L 44,116 M 84,100 L 84,116", "none", OUTLINE, 7),
            svg.path("M 30,82 Q 12,92 20,110", "none", tone("lilac", 2), 8),
            svg.star(30, 30, 11, "yellow")]


def cupcake():
    return [svg.path("M 36,70 L 92,70 L 84,112 L 44,112 Z", tone("peach"), OUTLINE, 4),
            svg.path("M 48,72 L 52,110 M 64,72 L 64,110 M 80,72 L 76,110", "none", tone("peach", 2), 3),
            svg.path("M 30,72 Q 28,46 50,46 Q 56,28 76,34 Q 100,38 98,72 Z", tone("pink", 0), OUTLINE, 4),
            svg.circle(64, 28, 9, "#ff5c7a", OUTLINE, 3),
            svg.circle(48, 58, 3, tone("sky", 2)), svg.circle(74, 52, 3, tone("yellow", 2)),
            svg.circle(84, 62, 3, tone("mint", 2))]


def fish():
    return [svg.path("M 28,64 Q 56,30 90,64 Q 56,98 28,64 Z", tone("yellow"), OUTLINE, 4),
            svg.path("M 88,64 L 112,44 L 110,84 Z", tone("peach"), OUTLINE, 4),
            svg.circle(44, 58, 5, OUTLINE), svg.circle(43, 57, 1.6, WHITE),
            svg.circle(30, 30, 7, "none", WHITE, 3), svg.circle(44, 18, 4, "none", WHITE, 3),
            svg.path("M 10,110 Q 40,96 64,110 T 118,110", "none", tone("mint", 2), 6)]


def vet():
    return [svg.circle(64, 70, 34, tone("peach", 0), OUTLINE, 4),
            svg.polygon([(36, 52), (40, 22), (58, 40)], tone("peach", 0), OUTLINE, 4),
            svg.polygon([(92, 52), (88, 22), (70, 40)], tone("peach", 0), OUTLINE, 4),
            svg.circle(52, 66, 4, OUTLINE), svg.circle(76, 66, 4, OUTLINE),
            svg.path("M 58,82 Q 64,88 70,82", "none", OUTLINE, 3),
            svg.rect(78, 84, 30, 12, 5, WHITE, OUTLINE, 3, 'transform="rotate(-30 93 90)"'),
            svg.path("M 14,24 L 26,24 M 20,18 L 20,30", "none", "#ff5c7a", 5)]


def space_bakery():
    return [svg.path("M 64,14 Q 90,40 84,86 L 44,86 Q 38,40 64,14 Z", WHITE, OUTLINE, 4),
            svg.circle(64, 52, 10, tone("sky"), OUTLINE, 3),
            svg.path("M 44,86 L 30,104 L 46,98 Z M 84,86 L 98,104 L 82,98 Z", tone("pink"), OUTLINE, 3),
            svg.path("M 54,90 Q 64,122 74,90 Z", tone("yellow"), OUTLINE, 3),
            svg.circle(100, 32, 14, tone("peach"), OUTLINE, 3), svg.circle(100, 32, 5, tone("lilac", 0)),
            svg.sparkle(24, 30, 8), svg.sparkle(20, 76, 6)]


def fairy():
    return [svg.ellipse(44, 54, 22, 30, WHITE, OUTLINE, 3, 'opacity="0.9" transform="rotate(-25 44 54)"'),
            svg.ellipse(84, 54, 22, 30, WHITE, OUTLINE, 3, 'opacity="0.9" transform="rotate(25 84 54)"'),
            svg.circle(64, 44, 14, "#ffdcc8", OUTLINE, 3),
            svg.path("M 50,112 L 64,60 L 78,112 Z", tone("mint"), OUTLINE, 4),
            svg.path("M 80,70 L 104,40", "none", OUTLINE, 3), svg.star(106, 36, 9, "yellow"),
            svg.circle(22, 104, 8, tone("pink"), OUTLINE, 2), svg.circle(108, 104, 6, tone("yellow"), OUTLINE, 2)]


def puppy():
    return [svg.circle(64, 68, 34, tone("cream", 1), OUTLINE, 4),
            svg.ellipse(32, 62, 12, 24, tone("peach", 2), OUTLINE, 4),
            svg.ellipse(96, 62, 12, 24, tone("peach", 2), OUTLINE, 4),
            svg.circle(52, 62, 4, OUTLINE), svg.circle(76, 62, 4, OUTLINE),
            svg.ellipse(64, 78, 8, 6, OUTLINE), svg.path("M 64,84 Q 64,96 72,96", "none", "#ff5c7a", 5),
            svg.path("M 48,30 Q 64,14 80,30 Q 64,40 48,30 Z", tone("pink"), OUTLINE, 3)]


def piano():
    keys = "".join(svg.rect(18 + i * 19, 62, 19, 48, 3, WHITE, OUTLINE, 3) for i in range(5))
    blacks = "".join(svg.rect(31 + i * 19, 62, 11, 28, 2, OUTLINE) for i in (0, 1, 3))
    bow = "".join(svg.path("M 14,56 Q 64,-6 114,56", "none", c, 7)
                  .replace('d="M 14,56', f'transform="translate(0 {k * 7})" d="M 14,56')
                  for k, c in enumerate(["#ff7a9a", "#ffb347", "#ffe066", "#7fdc9c", "#7ec8ff"]))
    return [bow, keys, blacks]


def dino():
    return [svg.path("M 20,100 Q 24,60 60,58 L 78,34 Q 100,24 108,44 Q 110,58 92,62 L 92,100 Z",
                     tone("mint"), OUTLINE, 4),
            svg.circle(96, 42, 4, OUTLINE),
            svg.polygon([(44, 58), (50, 44), (58, 58)], tone("yellow"), OUTLINE, 3),
            svg.polygon([(28, 70), (30, 56), (40, 64)], tone("yellow"), OUTLINE, 3),
            svg.rect(10, 104, 108, 12, 6, tone("peach", 2), OUTLINE, 3),
            svg.path("M 96,14 L 110,28 M 110,14 L 96,28", "none", WHITE, 4)]


def ballet():
    return [svg.path("M 30,86 Q 30,60 58,62 L 96,70 Q 110,76 102,92 Q 92,104 60,100 Q 30,100 30,86 Z",
                     tone("pink", 0), OUTLINE, 4),
            svg.path("M 58,62 Q 50,30 70,20 M 70,66 Q 86,36 104,30", "none", tone("pink", 2), 4),
            svg.heart(80, 84, 16, "pink"), svg.star(24, 30, 12, "yellow"), svg.sparkle(104, 104, 8)]


def pirate():
    return [svg.path("M 18,80 L 110,80 Q 100,110 64,110 Q 28,110 18,80 Z", tone("peach", 2), OUTLINE, 4),
            svg.path("M 62,80 L 62,16", "none", OUTLINE, 5),
            svg.path("M 66,20 Q 96,40 66,72 Z", WHITE, OUTLINE, 3),
            svg.path("M 58,24 Q 34,46 58,70 Z", WHITE, OUTLINE, 3),
            svg.path("M 62,16 L 84,10 L 62,4 Z", "#ff5c7a", OUTLINE, 2),
            svg.path("M 26,96 L 40,96 L 40,90 Q 46,86 46,96 L 52,96", "none", tone("yellow", 0), 3)]


def snow_castle():
    return [svg.rect(30, 54, 68, 56, 4, WHITE, OUTLINE, 4),
            svg.rect(22, 40, 22, 70, 3, tone("sky", 0), OUTLINE, 4),
            svg.rect(84, 40, 22, 70, 3, tone("sky", 0), OUTLINE, 4),
            svg.polygon([(20, 42), (33, 18), (46, 42)], tone("lilac"), OUTLINE, 3),
            svg.polygon([(82, 42), (95, 18), (108, 42)], tone("lilac"), OUTLINE, 3),
            svg.path("M 54,110 L 54,86 Q 64,74 74,86 L 74,110 Z", tone("sky"), OUTLINE, 3),
            svg.sparkle(64, 34, 9), svg.sparkle(14, 94, 6), svg.sparkle(116, 92, 6)]


DEMO_ICONS = {
    "pony_parade": ("#ffd6e8", "#e8a8ff", pony), "cupcake_kitchen": ("#fff3c4", "#ffc6a0", cupcake),
    "ocean_friends": ("#bfeaff", "#4ea6e6", fish), "tiny_vet": ("#d8f8ea", "#8fe3c2", vet),
    "space_bakery": ("#7d4f80", "#c9a8f5", space_bakery), "garden_fairies": ("#e6ffd8", "#8fe3c2", fairy),
    "puppy_salon": ("#ffd6e8", "#ff9ec7", puppy), "rainbow_piano": ("#ece0ff", "#c9a8f5", piano),
    "dino_dig": ("#fff3c4", "#ffd966", dino), "ballet_star": ("#ece0ff", "#ffd6e8", ballet),
    "pirate_puzzle": ("#d8f1ff", "#8fd3ff", pirate), "snow_castle": ("#d8f1ff", "#ece0ff", snow_castle),
}
for slug, (top, bottom, motif) in DEMO_ICONS.items():
    pack.picture(f"promotion_demo/{slug}.png", tile(top, bottom, *motif()))
