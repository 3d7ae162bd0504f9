"""Pictures of the face-care screen: the bathroom behind her, and the girl's head in the layers the
step changes one by one (messy, wet and neat hair, foam and drops, the dirt, the spots, the mask,
the glasses, the fruit slices on her eyes, the brace on her teeth)."""

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE, SKIN

import _face_care_geometry as G

C = "common/1/"
F = C + "face/"
LOOK = girl.Look()
HAIR_TONES = svg.HAIR
WET_TONES = ("#8d5f4c", "#66402f", "#45261a")


def part(box, *parts):
    """A picture of one face box: parts are drawn face-local at scale 1."""
    w, h = G.size(box)
    ox, oy = G.origin(box)
    return doc(w, h, at(ox, oy, *parts, scale=G.SCALE))


# ---- the bathroom -------------------------------------------------------------------------------
# Covered to the window: tiles, shelves and the towel reach the edges; the middle behind her head
# stays calm.

def bathroom():
    wall_defs, wall = svg.vgrad("#e4f5ff", "#fdf0f7")
    parts = [wall_defs, svg.rect(0, 0, 680, 1024, 0, wall)]
    for row in range(0, 1024, 68):
        for col in range(-34 if (row // 68) % 2 else 0, 700, 68):
            parts.append(svg.rect(col + 3, row + 3, 62, 62, 14, WHITE, None, 0, 'opacity="0.45"'))
    # A band of pink tiles at the height of her shoulders, and the floor under the panel.
    parts.append(svg.rect(-10, 700, 700, 40, 0, tone("pink", 0), OUTLINE, 3))
    parts.append(svg.rect(-10, 740, 700, 300, 0, tone("sky", 0)))
    # A round window of sky high up, with a cloud.
    sky_defs, sky = svg.vgrad("#bfe6ff", "#ffe4f1")
    parts += [sky_defs, svg.circle(340, 120, 92, sky, OUTLINE, svg.OUTLINE_W),
              svg.cloud(316, 120, 110, WHITE, 0.95),
              svg.circle(340, 120, 92, "none", WHITE, 8, 'opacity="0.7"'),
              svg.circle(340, 120, 100, "none", OUTLINE, 3)]
    # A shelf on the left with bottles and a rubber duck.
    parts.append(svg.rect(-20, 330, 170, 18, 8, tone("peach", 1), OUTLINE, 3))
    for x, h, hue in ((20, 70, "mint"), (62, 92, "lilac"), (104, 60, "pink")):
        parts.append(svg.rect(x - 16, 330 - h, 32, h, 12, tone(hue), OUTLINE, 3))
        parts.append(svg.rect(x - 7, 320 - h, 14, 14, 4, tone(hue, 2), OUTLINE, 3))
        parts.append(svg.rect(x - 10, 330 - h + 12, 8, h - 26, 4, WHITE, extra='opacity="0.55"'))
    parts.append(svg.rect(-20, 500, 150, 18, 8, tone("peach", 1), OUTLINE, 3))
    parts += [svg.ellipse(60, 478, 30, 22, tone("yellow"), OUTLINE, 3), svg.circle(78, 450, 16, tone("yellow"), OUTLINE, 3),
              svg.path("M 90,450 L 102,454 L 90,458 Z", tone("peach", 2), OUTLINE, 2),
              svg.circle(81, 446, 3, OUTLINE)]
    # A towel on a rail on the right.
    parts.append(svg.rect(540, 300, 170, 14, 7, tone("lilac", 2), OUTLINE, 3))
    towel_defs, towel = svg.vgrad(tone("pink", 0), tone("pink", 1))
    parts += [towel_defs, svg.path("M 560,306 L 700,306 L 700,520 Q 630,540 560,520 Z", towel, OUTLINE, svg.OUTLINE_W),
              svg.path("M 560,480 Q 630,500 700,480", "none", WHITE, 6, 'opacity="0.8"')]
    # Bubbles drifting at the sides.
    for x, y, r in ((40, 620, 22), (90, 580, 12), (620, 640, 26), (590, 590, 12), (640, 220, 16), (46, 200, 20)):
        parts += [svg.circle(x, y, r, WHITE, tone("sky", 2), 3, 'fill-opacity="0.5"'),
                  svg.ellipse(x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.18, WHITE)]
    parts += [svg.sparkle(200, 60, 10, WHITE, 0.9), svg.sparkle(500, 70, 12, WHITE, 0.9)]
    return doc(680, 1024, *parts)


pack.picture(C + "bj.png", bathroom())


# ---- hair ---------------------------------------------------------------------------------------
def hair_with_face_hole(tones):
    """Hair around her face, the face left open: it lies over the face layer and covers only hair."""
    defs, fill = svg.vgrad(tones[1], tones[2])
    return defs + svg.path(girl.BACK_HAIR_PATH + " " + girl.FACE_PATH, fill, OUTLINE, svg.OUTLINE_W,
                           'fill-rule="evenodd"')


def bangs_in(tones):
    defs, fill = svg.vgrad(tones[0], tones[1])
    return defs + svg.path(girl.BANGS_PATH, fill, OUTLINE, svg.OUTLINE_W)


# Tufts that stick out of messy hair: (x, y, angle of the tuft, length).
TUFTS = [(-120, -40, -110, 34), (-130, 40, -95, 30), (-134, 120, -80, 32), (-118, 186, -60, 26),
         (118, -50, 110, 34), (132, 30, 95, 30), (134, 112, 80, 34), (120, 184, 60, 26),
         (-66, -146, -30, 30), (10, -154, 5, 32), (76, -140, 35, 28)]


def tuft(x, y, angle, length, tones):
    """A frizzy lock curling out of the hair: a rounded lobe with a flick at its end."""
    d = f"M -14,4 C -18,{-length * 0.7:g} 10,{-length:g} 6,{-length * 0.55:g} C 16,{-length * 0.8:g} 20,-6 14,4 Z"
    return at(x, y, svg.path(d, tones[1], OUTLINE, 3), rotate=angle)


def messy_back():
    return "".join(tuft(*t, HAIR_TONES) for t in TUFTS) + girl._back_hair(LOOK)


def messy_front():
    strands = ["M -40,-120 Q -70,-150 -40,-170", "M 30,-128 Q 60,-160 40,-176", "M -90,-70 Q -126,-80 -130,-110",
               "M 96,-60 Q 128,-64 136,-94"]
    return (girl.bangs(LOOK)
            + "".join(svg.path(d, "none", OUTLINE, 7) + svg.path(d, "none", HAIR_TONES[1], 4) for d in strands))


def tangles():
    """Loops and scribbles over her hair: clearly in need of a wash and a brush."""
    curls = [(-84, -110), (-20, -132), (52, -118), (-112, 20), (112, 12), (-118, 120), (118, 128)]
    parts = []
    for x, y in curls:
        d = f"M {x - 16},{y} q 8,-16 16,-2 q 8,14 -6,14 q -14,0 -8,-16 q 8,-16 22,-4"
        parts.append(svg.path(d, "none", HAIR_TONES[2], 4))
        parts.append(svg.path(d, "none", HAIR_TONES[0], 1.5, 'opacity="0.7"'))
    return "".join(parts)


def wet_hair():
    """Hair soaked flat and dark, with a wet sheen and drips at its ends."""
    shine = "".join(svg.path(d, "none", "#d8f1ff", 5, 'opacity="0.55"') for d in
                    ("M -100,-40 Q -108,40 -100,120", "M 104,-30 Q 112,50 104,130", "M -50,-118 Q 0,-132 46,-120"))
    drips = "".join(svg.path(f"M {x},{y} q -5,10 0,14 q 5,-4 0,-14 Z", tone("sky", 0), OUTLINE, 2)
                    for x, y in ((-112, 200), (-70, 176), (70, 176), (112, 200)))
    return hair_with_face_hole(WET_TONES) + bangs_in(WET_TONES) + shine + drips


def neat_hair():
    shine = svg.path("M -98,-30 Q -106,60 -96,140", "none", WHITE, 6, 'opacity="0.35"')
    return hair_with_face_hole(HAIR_TONES) + girl.bangs(LOOK) + shine


pack.picture(F + "toufahou.png", part(G.HAIR, messy_back()))
pack.picture(F + "toufaqian.png", part(G.HAIR, messy_front()))
pack.picture(F + "luanfa.png", part(G.HAIR, tangles()))
pack.picture(F + "shifa.png", part(G.HAIR, wet_hair()))
pack.picture(F + "toufa.png", part(G.HAIR, neat_hair()))


def hair_band():
    band = "M -110,-62 C -104,-150 104,-150 110,-62"
    bow = (svg.path("M 62,-128 C 40,-160 28,-118 62,-128 Z", tone("pink"), OUTLINE, 3)
           + svg.path("M 62,-128 C 92,-156 100,-112 62,-128 Z", tone("pink"), OUTLINE, 3)
           + svg.circle(62, -128, 7, tone("pink", 2), OUTLINE, 3))
    return (svg.path(band, "none", OUTLINE, 26) + svg.path(band, "none", tone("pink"), 19)
            + svg.path(band, "none", WHITE, 4, 'opacity="0.6"') + bow
            + svg.sparkle(-70, -118, 7, WHITE, 0.95))


pack.picture(F + "fadai.png", part(G.BAND, hair_band()))


# ---- her face -----------------------------------------------------------------------------------
def body():
    towel_defs, towel = svg.vgrad(WHITE, tone("sky", 0))
    towel_d = "M -150,262 C -150,180 -110,140 -40,132 L 40,132 C 110,140 150,180 150,262 Z"
    nose = svg.path("M -4,44 Q 0,48 4,44", "none", SKIN[2], 3)
    return (svg.rect(-18, 96, 36, 50, 12, SKIN[2], OUTLINE, 3)
            + towel_defs + svg.path(towel_d, towel, OUTLINE, svg.OUTLINE_W)
            + svg.path("M -40,134 Q 0,170 40,134", "none", tone("sky", 1), 6)
            + "".join(svg.path(f"M {x},{200} l 0,50", "none", tone("sky", 1), 3, 'opacity="0.6"')
                      for x in (-110, -70, 70, 110))
            + girl.face(LOOK) + nose)


def coloured_lenses():
    defs, fill = svg.rgrad("#ffc4e4", "#d46fb2", 0.4, 0.35)
    return defs + "".join(svg.circle(x, 17, 14, fill, None, 0, 'opacity="0.72"')
                          + svg.circle(x, 17, 14, "none", WHITE, 2, 'opacity="0.8"')
                          + svg.circle(x, 18, 6, "#4a2a5e")
                          + svg.sparkle(x - 5, 10, 5, WHITE) for x in (-G.EYE_X, G.EYE_X))


def smile():
    inside = "M -24,68 Q 0,100 24,68 Q 0,74 -24,68 Z"
    teeth = "M -21,69.5 Q 0,75 21,69.5 Q 18,80 0,81 Q -18,80 -21,69.5 Z"
    return (svg.path(inside, "#c8557f", OUTLINE, 3)
            + svg.path(teeth, WHITE)
            + svg.path("M -8,86 Q 0,80 8,86 Q 0,92 -8,86 Z", tone("pink", 1))
            + svg.path(inside, "none", OUTLINE, 3))


def brace():
    wire = "M -19,74 Q 0,80 19,74"
    brackets = "".join(svg.rect(x - 2.6, 73 + abs(x) * -0.08, 5.2, 5, 1.2, "#dfe7f2", OUTLINE, 1.2)
                       + svg.circle(x, 75.5 + abs(x) * -0.08, 1.3, tone("pink", 2)) for x in (-13, -4.5, 4.5, 13))
    return svg.path(wire, "none", "#9aa8bd", 2.4) + brackets


pack.picture(F + "lian.png", part(G.BODY, body()))
pack.picture(F + "yanxian.png", part(G.EYES, girl.eyes(LOOK)))
pack.picture(F + "yanpi.png", part(G.EYES, girl.closed_eyes(LOOK)))
pack.picture(F + "yinxingyanjing.png", part(G.EYES, coloured_lenses()))
pack.picture(F + "zui.png", part(G.MOUTH, smile()))
pack.picture(F + "yatao.png", part(G.MOUTH, brace()))


def dirt():
    smudges = [(-40, -36, 26, 14), (46, -30, 22, 12), (-62, 34, 24, 18), (64, 42, 20, 16), (6, 30, 12, 10),
               (-10, 98, 20, 10)]
    specks = [(-30, -20), (-50, 44), (70, 30), (58, 56), (20, 100), (-70, 20), (36, -40)]
    return ("".join(svg.ellipse(x, y, rx, ry, "#a0836e", extra='opacity="0.42"') for x, y, rx, ry in smudges)
            + "".join(svg.circle(x, y, 3.5, "#7d604e", extra='opacity="0.6"') for x, y in specks))


pack.picture(F + "zangwu.png", part(G.SKIN, dirt()))

# A spot and the spot once opened by the needle; the swab wipes the opened one away.
_spot_defs, _spot = svg.rgrad("#ff9c9c", "#e0566e", 0.4, 0.35)
pack.picture(F + "doudou.png", doc(30, 30, _spot_defs, svg.circle(15, 15, 11, _spot, "#c8455f", 2),
                                   svg.circle(11, 11, 3, WHITE, extra='opacity="0.8"')))
pack.picture(F + "liunong.png", doc(30, 30, svg.circle(15, 15, 11, "#ffc2c8", None, 0, 'opacity="0.9"'),
                                    svg.circle(15, 15, 5.5, "#fff4cf", "#f0cf8a", 1.5)))

# The painted layer: nothing at first; the cream of the cleanser and the mask where it is brushed;
# after the mask, her skin glows.
SKIN_W, SKIN_H = G.size(G.SKIN)
pack.picture(C + "st/mianmo0.png", doc(SKIN_W, SKIN_H))


def cream():
    holes = " ".join(f"M {x - 30},16 a 30,26 0 1,0 60,0 a 30,26 0 1,0 -60,0 Z" for x in (-G.EYE_X, G.EYE_X))
    mouth = "M -30,78 a 30,17 0 1,0 60,0 a 30,17 0 1,0 -60,0 Z"
    defs, fill = svg.rgrad(WHITE, tone("mint", 0), 0.5, 0.45)
    bubbles = "".join(svg.circle(x, y, r, "none", tone("mint", 1), 1.5, 'opacity="0.8"')
                      + svg.circle(x - r * 0.3, y - r * 0.3, r * 0.25, WHITE)
                      for x, y, r in ((-60, -60, 9), (-20, -84, 6), (30, -70, 10), (70, -40, 7), (-80, 20, 6),
                                      (82, 24, 8), (-56, 64, 9), (58, 70, 7), (0, 40, 5), (-20, 104, 6),
                                      (24, 100, 5), (0, -40, 7)))
    return defs + svg.path(girl.FACE_PATH + " " + holes + " " + mouth, fill, None, 0,
                           'fill-rule="evenodd" opacity="0.95"') + bubbles


pack.picture(C + "st/mianmo1.png", part(G.SKIN, cream()))
pack.picture(C + "2/lian0.png", part(G.SKIN, *[svg.sparkle(x, y, r, WHITE, 0.95) for x, y, r in
                                                  ((-70, -6, 9), (74, 4, 8), (-36, -44, 6), (50, 70, 6))],
                                        svg.ellipse(-58, 50, 20, 12, "#ffb3c6", extra='opacity="0.35"'),
                                        svg.ellipse(58, 50, 20, 12, "#ffb3c6", extra='opacity="0.35"')))


# ---- things on her face -------------------------------------------------------------------------
def glasses():
    lens = "".join(svg.circle(x, 16, 36, WHITE, None, 0, 'opacity="0.35"')
                   + svg.path(f"M {x - 20},4 Q {x - 10},-12 {x + 6},-14", "none", WHITE, 6, 'opacity="0.85"')
                   + svg.circle(x, 16, 36, "none", OUTLINE, 13) + svg.circle(x, 16, 36, "none", tone("lilac"), 8)
                   for x in (-G.EYE_X, G.EYE_X))
    arms = svg.path("M -78,8 L -92,2 M 78,8 L 92,2", "none", OUTLINE, 8)
    bridge = svg.path("M -8,8 Q 0,0 8,8", "none", OUTLINE, 9) + svg.path("M -8,8 Q 0,0 8,8", "none", tone("lilac"), 5)
    return arms + lens + bridge


pack.picture(F + "yanjing.png", part(G.GLASSES, glasses()))


def bubble_cluster():
    parts = []
    for x, y, r in ((36, 50, 28), (70, 42, 24), (54, 24, 20), (88, 60, 16), (20, 66, 14)):
        parts += [svg.circle(x, y, r, WHITE, tone("sky", 1), 2.5, 'fill-opacity="0.85"'),
                  svg.path(f"M {x - r * 0.6},{y - r * 0.1} A {r * 0.6},{r * 0.6} 0 0 1 {x - r * 0.1},{y - r * 0.6}",
                           "none", tone("lilac", 0), 3),
                  svg.ellipse(x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.14, WHITE)]
    return doc(110, 84, *parts)


def drop():
    defs, fill = svg.vgrad(tone("sky", 0), tone("sky", 1))
    return doc(60, 84, defs, svg.path("M 30,6 C 44,30 54,44 54,56 A 24,24 0 0 1 6,56 C 6,44 16,30 30,6 Z",
                                      fill, tone("sky", 2), 3),
               svg.ellipse(21, 54, 5, 10, WHITE, extra='opacity="0.8"'))


pack.picture(F + "paopao.png", bubble_cluster())
pack.picture(F + "shui.png", drop())


# ---- the mask's timer ---------------------------------------------------------------------------
def alarm_clock():
    defs, fill = svg.rgrad(WHITE, tone("sky", 0))
    return doc(150, 160, svg.circle(38, 30, 20, tone("yellow"), OUTLINE, svg.OUTLINE_W),
               svg.circle(112, 30, 20, tone("yellow"), OUTLINE, svg.OUTLINE_W),
               svg.path("M 40,142 L 28,156 M 110,142 L 122,156", "none", OUTLINE, 8),
               svg.circle(75, 86, 64, tone("sky", 1), OUTLINE, svg.OUTLINE_W), defs,
               svg.circle(75, 86, 50, fill, OUTLINE, 3),
               *[svg.circle(75 + 40 * dx, 86 + 40 * dy, 4, OUTLINE) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))],
               svg.path("M 75,86 L 96,98", "none", OUTLINE, 6), svg.circle(75, 86, 6, tone("pink", 2), OUTLINE, 2),
               svg.ellipse(52, 52, 14, 7, WHITE, extra='opacity="0.8"'))


# The long hand turns round its bottom end, which the layout anchors on the clock's middle.
pack.picture(C + "biao.png", alarm_clock())
pack.picture(C + "biao_zhen.png", doc(16, 50, svg.path("M 8,46 L 8,6", "none", OUTLINE, 7),
                                      svg.path("M 8,46 L 8,6", "none", tone("pink", 2), 3)))
