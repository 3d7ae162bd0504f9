"""Pictures of the rewards: the twelve medals and their panel, the medal lock mark, the twelve
cards of the collection (the girl as a star in twelve scenes) and their back, the daily panel's
seven days with today's glow and the flags, and the two bar buttons that open the panels."""

import math
import random

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE

from _rewards_geometry import MEDAL, MEDALS, CARD, DAY

C = "common/"


# ---- small drawings in the 100-unit box of svg.icon ---------------------------------------------
def crown(fill=WHITE):
    return (svg.path("M -40,24 L -46,-22 L -20,2 L 0,-34 L 20,2 L 46,-22 L 40,24 Z", fill, OUTLINE, 6)
            + svg.rect(-42, 20, 84, 14, 5, fill, OUTLINE, 6)
            + svg.circle(0, -34, 6, tone("pink"), OUTLINE, 3) + svg.circle(-46, -22, 5, tone("sky"), OUTLINE, 3)
            + svg.circle(46, -22, 5, tone("sky"), OUTLINE, 3))


def flower(fill=WHITE):
    petals = "".join(svg.ellipse(0, -22, 15, 22, fill, OUTLINE, 5, f'transform="rotate({a})"')
                     for a in range(0, 360, 72))
    return petals + svg.circle(0, 0, 14, tone("yellow"), OUTLINE, 5)


def diamond(fill=WHITE):
    return (svg.polygon([(-36, -12), (-20, -32), (20, -32), (36, -12), (0, 36)], fill, OUTLINE, 6)
            + svg.path("M -36,-12 L 36,-12 M -20,-32 L -8,-12 L 0,36 L 8,-12 L 20,-32", "none", OUTLINE, 4))


def trophy(fill=WHITE):
    return (svg.path("M -30,-34 L 30,-34 Q 30,10 0,14 Q -30,10 -30,-34 Z", fill, OUTLINE, 6)
            + svg.path("M -30,-26 Q -48,-26 -44,-8 Q -40,4 -24,2 M 30,-26 Q 48,-26 44,-8 Q 40,4 24,2", "none",
                       OUTLINE, 6)
            + svg.rect(-6, 12, 12, 12, 2, fill, OUTLINE, 5) + svg.rect(-24, 24, 48, 12, 4, fill, OUTLINE, 6)
            + svg.polygon(svg.star_points(0, -14, 13, 0.5), tone("yellow"), OUTLINE, 3))


def gift(hue="pink", ribbon="yellow"):
    """A present, drawn in a 100-unit box: a box, its lid and a bow."""
    return (svg.rect(-38, -6, 76, 46, 8, tone(hue), OUTLINE, 5)
            + svg.rect(-44, -22, 88, 20, 7, tone(hue, 0), OUTLINE, 5)
            + svg.rect(-7, -22, 14, 62, 3, tone(ribbon), OUTLINE, 4)
            + svg.path("M 0,-22 C -30,-50 -40,-24 0,-22 C 40,-24 30,-50 0,-22 Z", tone(ribbon), OUTLINE, 4)
            + svg.ellipse(-22, 4, 8, 4, WHITE, extra='opacity="0.6"'))


def emblem(name):
    drawn = {"crown": crown, "flower": flower, "diamond": diamond, "trophy": trophy}
    return drawn[name]() if name in drawn else svg.icon(name, 0, 0, 100)


# ---- medals -------------------------------------------------------------------------------------
def medal(hue, name, grey=False):
    """A medal on a ribbon, drawn in the MEDAL box: two straps from the top, a gold rim and a
    coloured face with its emblem."""
    w, h = MEDAL
    cx, cy, r = w / 2, h - 74, 66
    if grey:
        strap, strap_deep, rim, rim_deep, face, line = "#e3dbe8", "#cfc4d8", "#ddd3e4", "#c4b7cf", "#e9e3ee", "#b3a5bf"
    else:
        strap, strap_deep, rim, rim_deep, face, line = tone(hue), tone(hue, 2), tone("yellow"), tone("yellow", 2), tone(hue, 1), OUTLINE
    parts = [svg.polygon([(cx - 52, 0), (cx - 18, 0), (cx + 8, cy - 40), (cx - 22, cy - 34)], strap_deep, line, 4),
             svg.polygon([(cx + 52, 0), (cx + 18, 0), (cx - 8, cy - 40), (cx + 22, cy - 34)], strap, line, 4),
             svg.circle(cx, cy + 5, r, rim_deep, line, 4)]
    defs, rim_fill = svg.rgrad(tone("yellow", 0) if not grey else rim, rim)
    parts += [defs, svg.circle(cx, cy, r, rim_fill, line, 4)]
    # the rim's notches, like a coin's edge
    for i in range(16):
        a = math.radians(i * 22.5)
        parts.append(svg.circle(cx + (r - 7) * math.cos(a), cy + (r - 7) * math.sin(a), 3,
                                WHITE if not grey else "#f2eef5", extra='opacity="0.8"'))
    fdefs, face_fill = svg.rgrad(tone(hue, 0) if not grey else face, face)
    parts += [fdefs, svg.circle(cx, cy, r - 16, face_fill, line, 4)]
    if grey:
        parts.append(svg.text(cx, cy + 2, "?", 60, "#f7f3f9", "#b3a5bf", 5))
    else:
        parts += [at(cx, cy + 2, emblem(name), scale=0.5),
                  svg.ellipse(cx - 20, cy - 30, 18, 8, WHITE, extra='opacity="0.6" transform="rotate(-25 %g %g)"'
                              % (cx - 20, cy - 30))]
    return "".join(parts)


for level, hue, name in MEDALS:
    pack.picture(C + f"chengjiu/jiangzhang{level}.png", doc(*MEDAL, medal(hue, name)))
pack.picture(C + "chengjiu/jiangzhang_hui.png", doc(*MEDAL, medal("lilac", "", grey=True)))


def padlock_badge(r):
    return (svg.circle(0, 0, r, tone("lilac", 2), OUTLINE, 3)
            + svg.path(f"M {-r * 0.3},{-r * 0.05} L {-r * 0.3},{-r * 0.3} Q {-r * 0.3},{-r * 0.62} 0,{-r * 0.62} "
                       f"Q {r * 0.3},{-r * 0.62} {r * 0.3},{-r * 0.3} L {r * 0.3},{-r * 0.05}", "none", WHITE, r * 0.16)
            + svg.rect(-r * 0.46, -r * 0.1, r * 0.92, r * 0.66, r * 0.14, tone("yellow"), OUTLINE, 2.5))


# The medal lock on a list icon: a small medal with a padlock, so the child sees a medal opens it.
pack.picture(C + "lock_achievement.png", doc(
    64, 72, at(30, 36, svg.circle(0, 0, 26, tone("yellow", 2), OUTLINE, 3), svg.circle(0, -2, 26, tone("yellow"), OUTLINE, 3),
                svg.polygon(svg.star_points(0, -2, 15, 0.5), WHITE, OUTLINE, 2.5)),
    at(48, 54, padlock_badge(15))))

# ---- achievement panel ---------------------------------------------------------------------------
pack.picture(C + "chengjiu/panel.png", doc(
    620, 940, svg.panel(10, 40, 600, 890, "lilac"),
    svg.ribbon(310, 52, 300, 76, "pink"),
    "".join(svg.star(310 + dx, 50, 22 if dx == 0 else 16, "yellow", dx / 4) for dx in (-70, 0, 70)),
    # the shelf of the reward, at the bottom of the page
    svg.rect(60, 700, 500, 190, 30, tone("lilac", 0), OUTLINE, 3),
    at(128, 795, gift("pink", "yellow"), scale=0.9),
    svg.sparkle(520, 730, 12, WHITE, 0.9)))
pack.picture(C + "chengjiu/progress_bg.png", doc(
    330, 52, svg.rect(3, 5, 324, 44, 22, tone("lilac", 2), OUTLINE, 4),
    svg.rect(3, 3, 324, 42, 21, tone("cream", 0), OUTLINE, 4)))
_pdefs, _pfill = svg.vgrad(tone("yellow", 0), tone("yellow", 2), tone("yellow", 1))
pack.picture(C + "chengjiu/progress.png", doc(
    316, 32, _pdefs, svg.rect(0, 0, 316, 32, 16, _pfill),
    svg.rect(10, 5, 296, 8, 4, WHITE, extra='opacity="0.55"')))
pack.picture(C + "chengjiu/close.png", doc(90, 90, svg.candy_button(45, 45, 82, 82, "pink",
                                                                  icon=svg.icon("close", 45, 42, 44))))
# The pop-up's ribbon; its words are a text of the layout, in the player's language.
pack.picture(C + "chengjiu/open_title.png", doc(460, 110, svg.ribbon(230, 55, 340, 80, "yellow")))


# The rewards of the medals: things for her room, in the kinds and numbers the ladder names.
def wallpaper(hue):
    stripes = "".join(svg.rect(-40 + i * 16, -36, 8, 72, 0, tone(hue, 0)) for i in range(5))
    return (svg.rect(-44, -40, 88, 80, 6, tone(hue), OUTLINE, 5) + stripes
            + svg.path("M -44,24 L 44,24", "none", OUTLINE, 4)
            + "".join(svg.heart(-24 + i * 24, -10, 14, "pink", outline=False) for i in range(3)))


def carpet(hue):
    fringe = "".join(svg.path(f"M {x},-30 L {x},-40 M {x},30 L {x},40", "none", OUTLINE, 3) for x in range(-40, 44, 10))
    return (fringe + svg.rect(-46, -30, 92, 60, 14, tone(hue), OUTLINE, 5)
            + svg.rect(-34, -19, 68, 38, 10, "none", tone(hue, 0), 5)
            + svg.polygon(svg.star_points(0, 0, 12, 0.5), tone("yellow"), OUTLINE, 3))


def floor(hue):
    tiles = "".join(svg.rect(-44 + (i % 4) * 22, -30 + (i // 4) * 20, 22, 20, 0,
                             tone(hue, (i + i // 4) % 2), OUTLINE, 2) for i in range(12))
    return svg.polygon([(-50, 34), (50, 34), (36, -32), (-36, -32)], tone(hue, 2), OUTLINE, 5) + at(0, 2, tiles, scale=0.9)


def chair(hue):
    return (svg.rect(-30, -40, 60, 50, 18, tone(hue), OUTLINE, 5)
            + svg.rect(-40, 0, 80, 22, 10, tone(hue, 0), OUTLINE, 5)
            + svg.path("M -32,22 L -36,42 M 32,22 L 36,42", "none", OUTLINE, 6)
            + svg.heart(0, -16, 22, "pink"))


def bed(hue):
    return (svg.rect(-48, -34, 20, 74, 6, tone("peach", 1), OUTLINE, 5)
            + svg.rect(-44, 0, 92, 26, 8, tone(hue), OUTLINE, 5)
            + svg.rect(-32, -14, 26, 16, 8, WHITE, OUTLINE, 4)
            + svg.path("M -46,26 L -46,40 M 46,26 L 46,40", "none", OUTLINE, 6)
            + svg.path("M 0,0 Q 20,-10 46,0", "none", tone(hue, 0), 5))


REWARDS = {1: (wallpaper, "sky"), 2: (wallpaper, "pink"), 3: (carpet, "mint"), 4: (carpet, "lilac"),
           5: (floor, "peach"), 6: (floor, "sky"), 7: (chair, "pink"), 8: (chair, "mint"), 9: (chair, "yellow"),
           10: (bed, "lilac"), 11: (bed, "pink"), 12: (bed, "yellow")}
for level, (draw, hue) in REWARDS.items():
    pack.picture(C + f"chengjiu/reward{level}.png", doc(
        170, 150, svg.circle(85, 75, 70, tone("cream", 0), OUTLINE, 3),
        at(85, 75, draw(hue), scale=1.15), svg.sparkle(140, 24, 10, tone("yellow", 2)),
        svg.sparkle(26, 120, 8, tone("pink", 2))))


# ---- cards --------------------------------------------------------------------------------------
def sprinkle(seed, n, w, h, maker):
    rnd = random.Random(seed)
    return "".join(maker(rnd.uniform(30, w - 30), rnd.uniform(40, h * 0.55), rnd.uniform(6, 14)) for _ in range(n))


def note(x, y, s):
    return (svg.ellipse(x, y, s, s * 0.75, WHITE, OUTLINE, 2.5) + svg.path(f"M {x + s},{y} L {x + s},{y - s * 3}", "none", OUTLINE, 3)
            + svg.path(f"M {x + s},{y - s * 3} Q {x + s * 2.5},{y - s * 2.4} {x + s * 2},{y - s * 1.4}", "none", OUTLINE, 3))


def snow(x, y, s):
    return svg.sparkle(x, y, s, WHITE, 0.95)


def twinkle(x, y, s):
    return svg.sparkle(x, y, s, "#fff6c0", 0.9)


def heart_dot(x, y, s):
    return svg.heart(x, y, s * 1.6, "pink", outline=False)


def confetti(x, y, s):
    hue = ["pink", "yellow", "sky", "mint", "lilac"][int(x + y) % 5]
    return svg.rect(x, y, s, s * 0.5, 2, tone(hue), extra=f'transform="rotate({int(x * 7) % 90} {x:g} {y:g})"')


# The card's picture window: 260 x 300 at (20, 20); the scene is drawn in it, her feet on FEET.
W, H = CARD
WIN = (20, 20, 260, 300)
FEET = 300


def scene(top, bottom, ground, *extras):
    defs, fill = svg.vgrad(top, bottom)
    x, y, w, h = WIN
    return defs + svg.rect(x, y, w, h, 18, fill) + (ground or "") + "".join(extras)


def spotlights():
    return (svg.polygon([(60, 20), (110, 20), (190, 300), (90, 300)], "#fff7c9", extra='opacity="0.4"')
            + svg.polygon([(190, 20), (240, 20), (210, 300), (110, 300)], "#fff7c9", extra='opacity="0.4"'))


def stage_floor(hue):
    return svg.rect(20, 270, 260, 50, 0, tone(hue, 2)) + svg.ellipse(150, 290, 120, 18, tone(hue, 0), extra='opacity="0.7"')


def rainbow():
    return "".join(svg.path(f"M {40 + i * 12},240 A {110 - i * 12},{110 - i * 12} 0 0 1 {260 - i * 12},240", "none",
                            c, 12, 'opacity="0.85"')
                   for i, c in enumerate(["#ff9ec7", "#ffb894", "#ffd966", "#8fe3c2", "#8fd3ff", "#c9a8f5"]))


def mirror():
    bulbs = "".join(svg.circle(230 + 36 * math.cos(math.radians(a)), 120 + 46 * math.sin(math.radians(a)), 5,
                               tone("yellow", 0), OUTLINE, 2) for a in range(0, 360, 40))
    return svg.ellipse(230, 120, 36, 46, tone("sky", 0), OUTLINE, 4) + bulbs


def piano_keys():
    keys = "".join(svg.rect(20 + i * 26, 262, 26, 58, 3, WHITE, OUTLINE, 2) for i in range(10))
    blacks = "".join(svg.rect(36 + i * 26, 262, 14, 34, 2, tone("plum", 1)) for i in (0, 1, 3, 4, 5, 7, 8))
    return svg.rect(20, 250, 260, 16, 4, tone("lilac", 2), OUTLINE, 3) + keys + blacks


def red_carpet():
    return (svg.polygon([(120, 120), (180, 120), (270, 320), (30, 320)], "#ff7a9c", OUTLINE, 3)
            + svg.path("M 120,120 L 30,320 M 180,120 L 270,320", "none", tone("yellow", 1), 4))


def beach():
    return (svg.rect(20, 190, 260, 50, 0, tone("sky", 1)) + svg.path("M 20,200 Q 60,190 100,200 T 180,200 T 280,200", "none", WHITE, 4)
            + svg.rect(20, 236, 260, 84, 0, "#ffe3b0") + svg.circle(230, 70, 26, tone("yellow"), OUTLINE, 3))


def garden():
    return (svg.rect(20, 250, 260, 70, 0, tone("mint", 1))
            + "".join(at(x, y, flower(tone(h, 1)), scale=0.22) for x, y, h in
                      [(45, 262, "pink"), (85, 290, "yellow"), (230, 268, "lilac"), (262, 298, "pink"), (200, 300, "sky"),
                       (60, 306, "peach")]))


def planets():
    return (svg.circle(230, 80, 24, tone("peach"), OUTLINE, 3) + svg.ellipse(230, 80, 38, 9, "none", tone("yellow", 0), 4)
            + svg.circle(60, 130, 14, tone("mint"), OUTLINE, 3) + svg.circle(150, 320, 90, tone("lilac", 1), OUTLINE, 3))


def snowy_ground():
    return svg.path("M 20,270 Q 90,250 150,268 T 280,262 L 280,320 L 20,320 Z", WHITE, OUTLINE, 3)


def cup_and_rays():
    rays = "".join(svg.polygon([(150, 150), (150 + 200 * math.cos(math.radians(a - 6)), 150 + 200 * math.sin(math.radians(a - 6))),
                                (150 + 200 * math.cos(math.radians(a + 6)), 150 + 200 * math.sin(math.radians(a + 6)))],
                               "#fff3b0", extra='opacity="0.5"') for a in range(0, 360, 30))
    return rays


def moon():
    return svg.path("M 230,50 A 30,30 0 1 0 258,96 A 24,24 0 1 1 230,50 Z", tone("yellow", 0), OUTLINE, 3)


# (scene, her look, what she holds or wears, frame hue)
CARDS = [
    (lambda: scene("#8a5fc4", "#e2a8f0", stage_floor("lilac"), spotlights(), sprinkle(1, 8, W, H, twinkle)),
     girl.Look(dress="pink"), at(222, 210, svg.icon("show", 0, 0, 100), scale=0.5), "lilac"),
    (lambda: scene("#bfe6ff", "#ffe4f1", stage_floor("sky"), sprinkle(2, 6, W, H, note)),
     girl.Look(dress="mint", shoes="pink"), "", "sky"),
    (lambda: scene("#ece0ff", "#ffd6e8", piano_keys(), sprinkle(3, 5, W, H, note)),
     girl.Look(dress="sky"), "", "lilac"),
    (lambda: scene("#ffd6e8", "#fff3c4", stage_floor("pink"), mirror()),
     girl.Look(dress="lilac", lips="#ff5c8a"), at(60, 230, svg.icon("makeup", 0, 0, 100), scale=0.45), "pink"),
    (lambda: scene("#5b4a9c", "#b98fe0", stage_floor("lilac"), moon(), sprinkle(5, 10, W, H, twinkle)),
     girl.Look(dress="lilac", shoes="yellow"), at(150, 78, crown(tone("yellow")), scale=0.36), "lilac"),
    (lambda: scene("#ffe6d6", "#ffd6e8", red_carpet(), sprinkle(6, 8, W, H, twinkle)),
     girl.Look(dress="yellow", shoes="pink"), "", "peach"),
    (lambda: scene("#d8f8ea", "#fff3c4", garden(), sprinkle(7, 5, W, H, heart_dot)),
     girl.Look(dress="peach"), "", "mint"),
    (lambda: scene("#8fd3ff", "#d8f1ff", beach()),
     girl.Look(dress="sky", shoes="mint", clip="pink"), "", "sky"),
    (lambda: scene("#d8f1ff", "#ffe4f1", stage_floor("mint"), rainbow(), svg.cloud(60, 230, 70, WHITE, 0.9),
                   svg.cloud(240, 230, 70, WHITE, 0.9)),
     girl.Look(dress="pink", shoes="sky"), "", "pink"),
    (lambda: scene("#4e3a86", "#9670d6", planets(), sprinkle(10, 14, W, H, twinkle)),
     girl.Look(dress="mint", shoes="lilac"), "", "mint"),
    (lambda: scene("#cfeaff", "#f4f9ff", snowy_ground(), sprinkle(11, 14, W, H, snow)),
     girl.Look(dress="lilac", shoes="sky", clip="sky"), "", "sky"),
    (lambda: scene("#fff3c4", "#ffd6e8", stage_floor("yellow"), cup_and_rays(), sprinkle(12, 16, W, H, confetti)),
     girl.Look(dress="yellow", shoes="pink"), at(226, 226, trophy(tone("yellow")), scale=0.6), "yellow"),
]


def card_face(number, draw_scene, look, prop, hue):
    x, y, w, h = WIN
    clip = svg._id("card", number)
    stars = min(3, 1 + (number - 1) // 4)
    return "".join([
        svg.rect(4, 10, W - 8, H - 14, 24, tone(hue, 2), OUTLINE, 4),
        svg.rect(4, 4, W - 8, H - 14, 24, tone(hue, 1), OUTLINE, 4),
        svg.rect(12, 12, W - 24, H - 30, 18, "none", WHITE, 3, 'opacity="0.7"'),
        f'<defs><clipPath id="{clip}"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="18"/></clipPath></defs>',
        f'<g clip-path="url(#{clip})">', draw_scene(), girl.figure(150, FEET, 250, look), prop, "</g>",
        svg.rect(x, y, w, h, 18, "none", OUTLINE, 4),
        # the plate under the picture: a number and how rare the card is
        svg.rect(30, 334, 240, 58, 20, tone("cream", 0), OUTLINE, 3),
        svg.circle(68, 363, 22, tone(hue, 2), OUTLINE, 3), svg.text(68, 364, str(number), 24),
        "".join(svg.star(140 + i * 42, 362, 17, "yellow", i * 8) for i in range(stars)),
        svg.sparkle(262, 30, 12), svg.sparkle(36, 312, 8, WHITE, 0.8),
    ])


for number, (draw_scene, look, prop, hue) in enumerate(CARDS, 1):
    pack.picture(C + f"pai/pai{number}.png", doc(W, H, card_face(number, draw_scene, look, prop, hue)))

_bdefs, _bfill = svg.vgrad(tone("lilac", 1), tone("pink", 1))
pack.picture(C + "pai/bie.png", doc(
    W, H, svg.rect(4, 10, W - 8, H - 14, 24, tone("lilac", 2), OUTLINE, 4),
    _bdefs, svg.rect(4, 4, W - 8, H - 14, 24, _bfill, OUTLINE, 4),
    svg.rect(20, 20, W - 40, H - 46, 16, "none", WHITE, 4, 'stroke-dasharray="12 10" opacity="0.8"'),
    "".join(svg.star(40 + (i % 4) * 73, 50 + (i // 4) * 80, 10, "cream", i * 13) for i in range(20) if i not in (9, 10)),
    svg.circle(150, 200, 78, tone("lilac", 0), OUTLINE, 4),
    svg.polygon(svg.star_points(150, 204, 62, 0.5), tone("yellow"), OUTLINE, 5),
    svg.text(150, 212, "?", 54, WHITE, OUTLINE, 5)))
# The veil behind an enlarged card.
pack.picture(C + "hui.png", doc(8, 8, svg.rect(0, 0, 8, 8, 0, "#2a1530", extra='opacity="0.6"')))
pack.picture(C + "pai/panel.png", doc(
    640, 800, svg.panel(10, 40, 620, 750, "sky"),
    svg.ribbon(320, 52, 300, 76, "lilac"),
    "".join(at(320 + dx, 50, svg.rect(-14, -19, 28, 38, 6, tone(h, 0), OUTLINE, 3), rotate=dx / 6)
            for dx, h in ((-46, "pink"), (0, "yellow"), (46, "mint")))))
pack.picture(C + "pai/close.png", doc(90, 90, svg.candy_button(45, 45, 82, 82, "pink",
                                                             icon=svg.icon("close", 45, 42, 44))))

# ---- daily panel --------------------------------------------------------------------------------
def day_card(number, lit):
    w = DAY[0] * (2 if number == 7 else 1) + (20 if number == 7 else 0)
    h = DAY[1]
    hue = "yellow" if lit else "cream"
    parts = []
    if lit:
        parts.append(svg.rect(0, 0, w, h, 30, "#fff3b0", extra='opacity="0.8"'))
    parts += [svg.rect(8, 14, w - 16, h - 20, 24, tone("peach", 2) if lit else tone("lilac", 1), OUTLINE, 4),
              svg.rect(8, 8, w - 16, h - 20, 24, tone(hue, 0) if lit else tone("cream", 0), OUTLINE, 4),
              svg.rect(8, 8, w - 16, 42, 20, tone("pink" if lit else "lilac", 1), OUTLINE, 4),
              svg.text(w / 2, 30, str(number), 30)]
    big = number == 7
    hue = ["pink", "sky", "mint", "lilac", "peach", "yellow", "pink"][number - 1]
    if big:
        parts += [at(w / 2 - 70, 100, gift(hue), scale=0.95), at(w / 2 + 70, 104, gift("sky", "pink"), scale=0.8),
                  svg.star(w / 2, 96, 20, "yellow", 10)]
    else:
        parts.append(at(w / 2, 100, gift(hue), scale=0.85))
    # the points the day gives: a star and ten times the day's number
    parts += [svg.star(w / 2 - 34, h - 32, 14, "yellow"), svg.text(w / 2 + 12, h - 32, f"+{10 * number}", 26)]
    if lit:
        parts += [svg.sparkle(18, 62, 10, WHITE), svg.sparkle(w - 18, 70, 12, WHITE), svg.sparkle(w - 24, h - 54, 8, WHITE)]
    return doc(w, h, *parts)


for number in range(1, 8):
    pack.picture(C + f"daily/day{number}.png", day_card(number, False))
    pack.picture(C + f"daily/today{number}.png", day_card(number, True))
# The flag planted on a day that has been opened.
pack.picture(C + "daily/flag.png", doc(
    70, 90, svg.ellipse(22, 84, 16, 5, "#000000", extra='opacity="0.12"'),
    svg.rect(18, 6, 7, 80, 3, tone("peach", 2), OUTLINE, 3),
    svg.path("M 25,8 L 66,22 L 25,40 Z", tone("pink"), OUTLINE, 4),
    svg.polygon(svg.star_points(38, 24, 8, 0.5), tone("yellow"), OUTLINE, 2),
    svg.circle(21, 6, 6, tone("yellow"), OUTLINE, 3)))
pack.picture(C + "daily/panel.png", doc(
    620, 840, svg.panel(10, 40, 600, 790, "mint"),
    svg.ribbon(310, 52, 300, 76, "yellow"),
    at(310, 48, gift("pink", "yellow"), scale=0.5),
    svg.sparkle(230, 50, 12), svg.sparkle(392, 50, 12)))
pack.picture(C + "daily/close.png", doc(90, 90, svg.candy_button(45, 45, 82, 82, "pink",
                                                               icon=svg.icon("close", 45, 42, 44))))

# ---- bar buttons ----------------------------------------------------------------------------------
BAR = 96
pack.picture(C + "mainbtn_achievement.png", doc(
    BAR, BAR, svg.candy_button(BAR / 2, BAR / 2, BAR - 6, BAR - 6, "yellow",
                               icon=at(BAR / 2, BAR / 2 - 6, svg.polygon([(-16, -30), (-4, -30), (6, -6), (-6, -4)], tone("pink"), OUTLINE, 4),
                                       svg.polygon([(16, -30), (4, -30), (-6, -6), (6, -4)], tone("sky"), OUTLINE, 4),
                                       svg.circle(0, 10, 20, WHITE, OUTLINE, 5),
                                       svg.polygon(svg.star_points(0, 10, 11, 0.5), tone("yellow"), OUTLINE, 2.5)))))
pack.picture(C + "mainbtn_collection.png", doc(
    BAR, BAR, svg.candy_button(BAR / 2, BAR / 2, BAR - 6, BAR - 6, "sky",
                               icon=at(BAR / 2, BAR / 2 - 4,
                                       at(-8, 0, svg.rect(-14, -19, 28, 38, 5, tone("pink", 0), OUTLINE, 4), rotate=-14),
                                       at(9, 0, svg.rect(-14, -19, 28, 38, 5, WHITE, OUTLINE, 4), rotate=10),
                                       svg.polygon(svg.star_points(9, 0, 8, 0.5), tone("yellow"), OUTLINE, 2)))))
