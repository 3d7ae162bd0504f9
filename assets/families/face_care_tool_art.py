"""Pictures of the face-care tools: the panel strip, each tool as it lies on the panel and as the
finger carries it, and the close-up of her teeth.

A carried tool hangs above and to the left of the finger (its picture's point (0.8, 0.8), y down,
is under the finger) and works at one point of its picture, the same point the code reads from
its tool table: the brush's foam, the shower's rose, the dryer's nozzle, the needle's and the
swab's tips, the slice's middle. Each picture is drawn so its working part is exactly there."""

from spotlight_assets import pack, svg
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE

import _face_care_geometry as G

C = "common/1/"
U = C + "ui/"
D = C + "shiyong/"
W = svg.OUTLINE_W


def working_point(w, h, fx, fy):
    """Where a carried picture of w x h works (y down), for the offsets of the tool table."""
    return (0.8 + fx) * w, (0.8 - fy) * h


def gloss(x, y, rx, ry, rotate=0):
    return svg.ellipse(x, y, rx, ry, WHITE, extra=f'opacity="0.6" transform="rotate({rotate} {x:g} {y:g})"')


def handle(x0, y0, x1, y1, hue, width=22):
    d = f"M {x0:g},{y0:g} L {x1:g},{y1:g}"
    return (svg.path(d, "none", OUTLINE, width + 8) + svg.path(d, "none", tone(hue), width)
            + svg.path(d, "none", tone(hue, 0), width * 0.3, 'opacity="0.8"'))


def foam(cx, cy, r):
    parts = []
    for dx, dy, k in ((0, 0, 1.0), (-0.6, -0.3, 0.6), (0.5, -0.55, 0.55), (0.6, 0.35, 0.5), (-0.4, 0.55, 0.5)):
        rr = r * k * 0.62
        parts += [svg.circle(cx + dx * r, cy + dy * r, rr, WHITE, tone("sky", 1), 2.5),
                  svg.ellipse(cx + dx * r - rr * 0.35, cy + dy * r - rr * 0.4, rr * 0.25, rr * 0.15, tone("sky", 0))]
    return "".join(parts)


# ---- carried pictures ---------------------------------------------------------------------------
def foam_brush():
    w = h = 170
    cx, cy = working_point(w, h, -0.3, 0.3)
    defs, fill = svg.rgrad(tone("pink", 0), tone("pink", 1))
    return doc(w, h, handle(cx + 30, cy + 30, 152, 152, "pink"), defs,
               svg.circle(cx, cy, 40, fill, OUTLINE, W), foam(cx, cy, 44))


def shower_head():
    w = h = 180
    cx, cy = working_point(w, h, -0.51, 0.54)
    defs, fill = svg.vgrad("#f2f6fb", "#b9c6d8")
    holes = "".join(svg.circle(cx + dx, cy + dy, 3.2, tone("sky", 2)) for dx, dy in
                    ((0, 0), (-14, -6), (14, 6), (-8, 12), (8, -12), (-18, 10), (18, -10), (0, 18), (0, -18)))
    face = svg.at(cx, cy, svg.ellipse(0, 0, 38, 30, fill, OUTLINE, W), rotate=-40)
    return doc(w, h, handle(cx + 22, cy + 20, 150, 156, "sky", 20),
               svg.path(f"M 150,156 Q 176,176 150,178", "none", OUTLINE, 6),
               face, holes, gloss(cx - 14, cy - 14, 12, 6, -40))


def hair_dryer():
    w, h = 210, 180
    nx, ny = working_point(w, h, -0.65, 0.21)
    defs, fill = svg.vgrad(tone("lilac", 0), tone("lilac", 1))
    body = (svg.path(f"M {nx:g},{ny - 20:g} L 118,{ny - 38:g} L 118,{ny + 22:g} L {nx:g},{ny + 14:g} Z",
                     fill, OUTLINE, W)
            + svg.rect(nx - 6, ny - 22, 14, 38, 5, tone("lilac", 2), OUTLINE, 3))
    back = svg.circle(140, ny - 8, 44, fill, OUTLINE, W) + svg.circle(140, ny - 8, 22, tone("lilac", 0), OUTLINE, 3)
    grip = handle(136, ny + 30, 168, 150, "lilac", 26)
    return doc(w, h, defs, grip, body, back, svg.star(140, ny - 8, 13, "yellow"), gloss(60, ny - 14, 22, 5))


def spot_pen():
    w = h = 170
    tx, ty = working_point(w, h, -0.8, 0.8)
    defs, fill = svg.vgrad(tone("mint", 0), tone("mint", 1))
    return doc(w, h, svg.path(f"M {tx + 3:g},{ty + 3:g} L 40,40", "none", OUTLINE, 7),
               svg.path(f"M {tx + 3:g},{ty + 3:g} L 40,40", "none", "#dfe7f2", 3),
               defs, svg.path("M 34,46 L 46,34 L 158,146 Q 160,160 146,158 Z", fill, OUTLINE, W),
               svg.rect(60, 66, 40, 14, 6, tone("mint", 2), OUTLINE, 3, 'transform="rotate(45 80 73)"'),
               svg.star(118, 118, 12, "yellow", 45), gloss(76, 70, 24, 4, 45))


def cotton_swab():
    w = h = 170
    tx, ty = working_point(w, h, -0.8, 0.8)
    return doc(w, h, svg.path("M 20,20 L 150,150", "none", OUTLINE, 12), svg.path("M 20,20 L 150,150", "none", tone("sky", 0), 6),
               at(tx + 14, ty + 14, svg.ellipse(0, 0, 18, 12, WHITE, OUTLINE, W), rotate=45),
               at(156, 156, svg.ellipse(0, 0, 15, 10, WHITE, OUTLINE, W), rotate=45))


def lenses_pair():
    w, h = 150, 100
    cx, cy = working_point(w, h, -0.3, 0.3)
    defs, fill = svg.rgrad("#ffd6ee", "#e088c4", 0.35, 0.3)
    return doc(w, h, defs, *[svg.circle(cx + dx, cy, 30, fill, OUTLINE, W) + svg.circle(cx + dx, cy, 12, "#8a5aa8")
                             + svg.sparkle(cx + dx - 10, cy - 10, 8, WHITE) for dx in (-36, 36)])


def mask_brush():
    w = h = 180
    bx, by = working_point(w, h, -0.62, 0.66)
    return doc(w, h, handle(64, 58, 152, 152, "mint", 18),
               at(bx + 10, by + 10, svg.rect(-22, -16, 44, 40, 10, tone("yellow", 0), OUTLINE, W),
                  svg.rect(-24, -30, 48, 22, 10, "#cfeebd", OUTLINE, 3), rotate=-45),
               svg.circle(bx, by, 10, "#b9e6a0", OUTLINE, 2.5), gloss(bx - 4, by - 4, 4, 2))


def cucumber():
    defs, flesh = svg.rgrad("#f4ffe2", "#b9e38e", 0.5, 0.5)
    seeds = "".join(at(66, 66, svg.ellipse(0, -26, 4, 8, "#f6ffe9", "#8cc266", 1.5), rotate=a)
                    for a in range(0, 360, 45))
    return doc(132, 132, svg.circle(66, 66, 60, "#5fae4b", OUTLINE, W), defs,
               svg.circle(66, 66, 50, flesh), svg.circle(66, 66, 34, "none", "#d7f0b8", 4), seeds,
               gloss(46, 40, 14, 7, -30))


def lemon():
    defs, flesh = svg.rgrad("#fffbe0", "#ffe070", 0.5, 0.5)
    segments = "".join(at(66, 66, svg.path("M 0,-6 L -14,-42 Q 0,-48 14,-42 Z", "#fff0a0", "#f5cf4a", 2), rotate=a)
                       for a in range(0, 360, 45))
    return doc(132, 132, svg.circle(66, 66, 60, tone("yellow", 2), OUTLINE, W), defs,
               svg.circle(66, 66, 51, flesh), segments, svg.circle(66, 66, 6, "#fff8d0"),
               gloss(46, 40, 14, 7, -30))


def cotton_ball():
    puffs = "".join(svg.circle(x, y, r, WHITE, OUTLINE, 3) for x, y, r in
                    ((40, 60, 26), (70, 46, 30), (86, 70, 24), (56, 78, 24)))
    return doc(120, 110, puffs, svg.circle(62, 62, 24, WHITE), svg.sparkle(92, 26, 9, tone("yellow")),
               gloss(56, 40, 12, 6, -20))


pack.picture(D + "ximiannaishua.png", foam_brush())
pack.picture(D + "huasa1.png", shower_head())
pack.picture(D + "chuifengji.png", hair_dryer())
pack.picture(D + "fencizhen.png", spot_pen())
pack.picture(D + "mianbang.png", cotton_swab())
pack.picture(D + "yinxingyanjing.png", lenses_pair())
pack.picture(D + "mianmoshua.png", mask_brush())
pack.picture(D + "shuiguo3.png", cucumber())
pack.picture(D + "shuiguo1.png", lemon())
pack.picture(D + "mianqiu.png", cotton_ball())


# ---- tools as they lie on the panel -------------------------------------------------------------
def bottle(hue, label_icon):
    defs, fill = svg.vgrad(tone(hue, 0), tone(hue, 1))
    return doc(110, 170, defs,
               svg.rect(44, 8, 22, 20, 5, tone(hue, 2), OUTLINE, 3),
               svg.path("M 56,12 L 84,12 L 84,20 L 66,20", "none", OUTLINE, 5),
               svg.rect(38, 26, 34, 22, 6, WHITE, OUTLINE, 3),
               svg.rect(14, 46, 82, 118, 30, fill, OUTLINE, W),
               svg.circle(55, 104, 26, WHITE, OUTLINE, 3), label_icon,
               gloss(34, 78, 7, 22))


def shampoo_label():
    return svg.circle(48, 104, 9, tone("sky", 0), tone("sky", 2), 2) + svg.circle(62, 96, 7, tone("sky", 0), tone("sky", 2), 2) \
        + svg.circle(60, 112, 6, tone("sky", 0), tone("sky", 2), 2)


def band_icon():
    band = "M 20,90 C 24,10 146,10 150,90"
    return doc(170, 110, svg.path(band, "none", OUTLINE, 26), svg.path(band, "none", tone("pink"), 19),
               svg.path(band, "none", WHITE, 4, 'opacity="0.6"'),
               svg.path("M 118,28 C 94,0 84,44 118,28 Z", tone("pink"), OUTLINE, 3),
               svg.path("M 118,28 C 146,2 156,46 118,28 Z", tone("pink"), OUTLINE, 3),
               svg.circle(118, 28, 8, tone("pink", 2), OUTLINE, 3))


def tube():
    defs, fill = svg.vgrad(tone("sky", 0), tone("sky", 1))
    return doc(90, 170, defs, svg.path("M 12,10 L 78,10 L 70,140 L 20,140 Z", fill, OUTLINE, W),
               svg.path("M 12,10 L 78,10", "none", OUTLINE, 10),
               svg.rect(28, 138, 34, 26, 8, WHITE, OUTLINE, 3),
               foam(45, 74, 22), gloss(28, 50, 5, 18))


def small_brush(hue, tip):
    return doc(60, 170, svg.rect(20, 60, 20, 104, 10, tone(hue), OUTLINE, W),
               svg.rect(24, 66, 5, 86, 3, WHITE, extra='opacity="0.6"'),
               svg.rect(16, 42, 28, 22, 6, "#dfe7f2", OUTLINE, 3),
               svg.path("M 16,44 Q 14,8 30,4 Q 46,8 44,44 Z", tip, OUTLINE, 3))


def magnifier():
    w = h = 170
    cx, cy = working_point(w, h, -0.3, 0.3)
    return doc(w, h, handle(cx + 40, cy + 40, 156, 156, "peach", 20),
               svg.circle(cx, cy, 50, tone("sky", 0), OUTLINE, W, 'fill-opacity="0.75"'),
               svg.circle(cx, cy, 50, "none", tone("yellow", 2), 10), svg.circle(cx, cy, 56, "none", OUTLINE, 3),
               svg.circle(cx, cy, 44, "none", OUTLINE, 3),
               svg.path(f"M {cx - 26},{cy - 8} Q {cx - 20},{cy - 24} {cx - 6},{cy - 28}", "none", WHITE, 7))


def lens_case():
    defs, fill = svg.vgrad(tone("lilac", 0), tone("lilac", 1))
    pods = "".join(svg.circle(x, 64, 32, fill, OUTLINE, W) + svg.circle(x, 64, 20, "#ffc4e4", OUTLINE, 3)
                   + svg.sparkle(x - 6, 58, 6, WHITE) for x in (40, 110))
    return doc(150, 110, svg.rect(38, 56, 74, 18, 8, tone("lilac", 2), OUTLINE, 3), defs, pods)


def jar():
    defs, fill = svg.vgrad(tone("mint", 0), tone("mint", 1))
    return doc(130, 120, defs, svg.rect(14, 40, 102, 74, 22, fill, OUTLINE, W),
               svg.rect(8, 22, 114, 26, 12, tone("mint", 2), OUTLINE, W),
               svg.path("M 30,24 Q 50,2 66,18 Q 82,4 100,24 Z", "#cfeebd", OUTLINE, 3),
               svg.heart(65, 78, 30, "pink"), gloss(32, 66, 6, 16))


def check():
    return doc(96, 96, svg.badge(48, 46, 40, "mint"),
               svg.path("M 28,48 L 43,62 L 70,32", "none", OUTLINE, 16), svg.path("M 28,48 L 43,62 L 70,32", "none", WHITE, 8))


def panel_strip():
    defs, fill = svg.vgrad(tone("sky", 0), tone("sky", 1))
    scallops = "".join(svg.circle(x, 26, 22, tone("sky", 0), OUTLINE, 3) for x in range(-20, 720, 40))
    return doc(680, G.PANEL_H, scallops, defs, svg.rect(-40, 24, 760, G.PANEL_H + 20, 0, fill, OUTLINE, W),
               svg.rect(-40, 24, 760, 12, 0, WHITE, extra='opacity="0.55"'),
               svg.rect(14, 48, 652, G.PANEL_H - 78, 34, tone("cream", 0), OUTLINE, 3, 'fill-opacity="0.55"'))


pack.picture(U + "bg.png", panel_strip())
pack.picture(U + "xifashui.png", bottle("pink", shampoo_label()))
pack.picture(U + "fadai.png", band_icon())
pack.picture(U + "ximiannaiping.png", tube())
pack.picture(U + "ximiannai.png", small_brush("sky", WHITE))
pack.picture(U + "fangdajing.png", magnifier())
pack.picture(U + "duigou.png", check())
pack.picture(U + "yinxingyanjing.png", lens_case())
pack.picture(U + "mianmoping.png", jar())
pack.picture(U + "mianmo.png", small_brush("mint", "#cfeebd"))


# ---- the close-up of her teeth ------------------------------------------------------------------
Y = C + "yachi/"
TOOTH_W = 62


def mouth_card():
    lips_defs, lips = svg.vgrad(tone("pink", 1), tone("pink", 2))
    inside = "M 40,250 Q 300,70 560,250 Q 300,470 40,250 Z"
    upper = "".join(svg.rect(300 - 3 * TOOTH_W + i * TOOTH_W + 2, 170, TOOTH_W - 4, 74, 18, WHITE, OUTLINE, 3)
                    for i in range(6))
    lower = "".join(svg.rect(300 - 3 * TOOTH_W + i * TOOTH_W + 2, 262, TOOTH_W - 4, 70, 18, WHITE, OUTLINE, 3)
                    for i in range(6))
    return doc(600, 500, svg.panel(0, 0, 600, 500, "sky"),
               lips_defs, svg.path("M 20,250 Q 300,20 580,250 Q 300,500 20,250 Z", lips, OUTLINE, W),
               svg.path(inside, "#b84a75", OUTLINE, W),
               svg.path("M 90,240 Q 300,130 510,240 L 510,180 Q 300,100 90,180 Z", "#ff9fb8"),
               upper, lower,
               svg.ellipse(300, 342, 96, 22, tone("pink", 1)),
               svg.path("M 120,150 Q 300,60 480,150", "none", WHITE, 10, 'opacity="0.5"'))


def brace_wire(y, bend):
    d = f"M {300 - 3 * TOOTH_W + 10},{y} Q 300,{y + bend} {300 + 3 * TOOTH_W - 10},{y}"
    brackets = "".join(svg.rect(300 - 3 * TOOTH_W + i * TOOTH_W + TOOTH_W / 2 - 11, y + bend * 0.5 * (1 - abs(i - 2.5) / 2.5) - 11,
                                22, 22, 5, "#e6edf5", OUTLINE, 3) for i in range(6))
    return doc(600, 500, svg.path(d, "none", OUTLINE, 12), svg.path(d, "none", "#b9c6d8", 6), brackets)


def sticker(hue):
    return doc(64, 64, svg.circle(32, 33, 26, tone(hue, 2), OUTLINE, 3), svg.circle(32, 30, 26, tone(hue), OUTLINE, 3),
               svg.star(32, 30, 14, "yellow"), gloss(24, 20, 8, 4, -20))


pack.picture(Y + "bg.png", mouth_card())
pack.picture(Y + "yatao1.png", brace_wire(214, 8))
pack.picture(Y + "yatao2.png", brace_wire(296, -8))
for hue in ("pink", "mint", "lilac", "yellow"):
    pack.picture(Y + f"tiepian_{hue}.png", sticker(hue))
pack.picture(Y + "tishiquan.png", doc(120, 120, svg.circle(60, 60, 50, "none", WHITE, 10, 'opacity="0.8"'),
                                      svg.circle(60, 60, 50, "none", tone("yellow", 1), 6, 'stroke-dasharray="14 10"')))
pack.picture(Y + "close.png", doc(96, 96, svg.candy_button(48, 48, 88, 88, "pink", icon=svg.icon("close", 48, 44, 44))))
