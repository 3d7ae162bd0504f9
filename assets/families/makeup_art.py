"""Pictures of the makeup step: her face close-up in layers, the twelve colours of every kind of
makeup as paint pictures, list icons and tool tips, the tools on their tray, the list panel and
the dressing room behind her.

Every layer picture is cut from one drawing of her head at scale 2, in the rectangle the geometry
gives it, so the paint pictures lie pixel for pixel over the bare ones and over the face."""

import hashlib
import math

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE, SKIN

from _makeup_geometry import (FACE_BOX, HEAD_SCALE, LAYERS, LENS, px_rect, TRAY_H, SWIPE_X, LIST_BG, ICON, HAIR_W, HAIR_H,
                              HAIR_CX, HAIR_CY, BODY_W, BODY_H, BODY_FACE_Y, MIRROR, TIP_BOX, TIP_NAMES, tool_frame, tip_box)

C = "common/4/"
ST = C + "st/"
UI = C + "ui/"
TIP = C + "shiyong/"


def _gid(*parts):
    return "m" + hashlib.sha1(repr(parts).encode()).hexdigest()[:10]


def soft(colour, opacity=0.9):
    """A round gradient of colour fading to nothing at its rim: powder on skin."""
    gid = _gid("soft", colour, opacity)
    return (f'<defs><radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.5">'
            f'<stop offset="0" stop-color="{colour}" stop-opacity="{opacity:g}"/>'
            f'<stop offset="0.55" stop-color="{colour}" stop-opacity="{opacity * 0.7:g}"/>'
            f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient></defs>', f"url(#{gid})")


def mix(a, b, t):
    """Colour a moved towards b by t."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def light(c):
    return mix(c, "#ffffff", 0.45)


def deep(c):
    return mix(c, "#3a1f3c", 0.4)


# ---- twelve of each kind, easy to tell apart at a glance; number 1 of the brows, the liner and
# the lips is her own natural look, which the other screens show ------------------------------
LENSES = [svg.EYE, ("#e6b27a", "#8a5a2b", "#4a2c14"), ("#9ad8ff", "#2f8fe0", "#154a86"),
          ("#a8eb9a", "#3aa655", "#1c5a2c"), ("#e0e4ee", "#8a93a8", "#3d4456"), ("#ffc2e0", "#f0609e", "#8c1f52"),
          ("#ffe38a", "#e0a21c", "#7a4f06"), ("#a6f2ea", "#20b0a4", "#0b5a55"), ("#ffb0a8", "#e0393a", "#7a1216"),
          ("#c4c0ff", "#5c55e0", "#231e7a"), ("#ffd6f0", "#c05ad6", "#3a1f6e"), ("#9fb8ff", "#23306e", "#0e1436")]
BROWS = ["#623826", "#3a2418", "#8a553e", "#c0603a", "#d9b070", "#2c2430", "#9aa0ad", "#ff6fae", "#8a5ad6",
         "#3f8fe0", "#3aa655", "#ff9a2e"]
SHADOWS = ["#ff9ec7", "#c9a8f5", "#8fd3ff", "#8fe3c2", "#ffd966", "#ffa36b", "#e8405a", "#a0673f", "#c0c8d8",
           "#8a3fd1", "#2f6fd6", "#3aa655"]
LINERS = [OUTLINE, "#2c2430", "#7a4a2a", "#1f3a8a", "#2f8fe0", "#20b0a4", "#3aa655", "#8a3fd1", "#ff3fa4",
          "#e0393a", "#e0a21c", "#ffffff"]
BLUSHES = [svg.BLUSH, "#ff5f86", "#ff7a59", "#ffb36b", "#e8405a", "#ffd966", "#c9a8f5", "#a05ad6", "#ff3fa4",
           "#8fd3ff", "#8fe3c2", "#c4825e"]
LIPS = ["#ff7aa2", "#e8283c", "#ff3fa4", "#ff7a59", "#b5123a", "#ff9a2e", "#8a3fd1", "#ffb3cc", "#7a2150",
        "#d9a08a", "#3f7ff0", "#e0b23a"]
# Lashes: colour, how many on each eye, how long the longest.
LASHES = [("#4a2c3a", 3, 7), ("#4a2c3a", 5, 10), ("#2c2430", 6, 13), ("#2c2430", 8, 16), ("#7a4a2a", 6, 12),
          ("#2f6fd6", 6, 12), ("#8a3fd1", 6, 12), ("#ff3fa4", 6, 12), ("#3aa655", 6, 12), ("#e0a21c", 6, 12),
          ("#e0393a", 6, 12), ("rainbow", 7, 14)]
RAINBOW = ["#e8405a", "#ff9a2e", "#ffd966", "#3aa655", "#2f8fe0", "#5c55e0", "#c05ad6"]
for _table in (LENSES, BROWS, SHADOWS, LINERS, BLUSHES, LIPS, LASHES):
    assert len(_table) == 12

EYES = ((-42, False), (42, True))


# ---- the face and its layers, in head units around the centre of her face ---------------------
def eye_socket(x):
    return svg.ellipse(x, 16, 18, 23, WHITE, OUTLINE, 3)


def bare_face():
    look = girl.Look(blush=0)
    return (girl.face_skin(look) + "".join(eye_socket(x) for x, _ in EYES)
            + svg.path(girl.NOSE, "none", SKIN[2], 3))


def lens(n):
    eyes = LENSES[n - 1]
    look = girl.Look(eyes=eyes)
    parts = [girl.eyeball(x, look, mirror) for x, mirror in EYES]
    if n >= 11:
        # The fanciest lenses twinkle with a star in each eye.
        parts += [svg.star(x + (6 if mirror else -6), 24, 6, "yellow", outline=False) for x, mirror in EYES]
    return "".join(parts)


def brows(n):
    c = BROWS[n - 1]
    if n == 1:
        return "".join(svg.path(girl.brow_line(x, m), "none", c, 4) for x, m in EYES)
    return "".join(svg.path(girl.brow_line(x, m), "none", deep(c), 8) + svg.path(girl.brow_line(x, m), "none", c, 5.5)
                   for x, m in EYES)


def eye_shadow(n):
    if n == 0:
        return ""
    defs, fill = soft(SHADOWS[n - 1], 0.95)
    parts = [defs] + [svg.ellipse(x, -6, 34, 25, fill) for x, _ in EYES]
    parts += [svg.sparkle(x + (-16 if m else 16), -18, 3.5, WHITE, 0.85) for x, m in EYES]
    return "".join(parts)


def winged(x, mirror):
    s = -1 if mirror else 1
    return f"M {x + 21 * s:g},0 Q {x:g},-15 {x - 21 * s:g},-1 L {x - 33 * s:g},-12"


def liner(n):
    c = LINERS[n - 1]
    if n == 1:
        return "".join(svg.path(girl.lash_line(x, m), "none", c, 6) for x, m in EYES)
    return "".join(svg.path(winged(x, m), "none", OUTLINE, 9.5, 'opacity="0.55"') + svg.path(winged(x, m), "none", c, 7)
                   for x, m in EYES)


def lash_points(x, mirror, count):
    """Roots and directions along the lash line, from the inner corner to the outer one."""
    s = -1 if mirror else 1
    p0, p1, p2 = (x + 21 * s, 0), (x, -15), (x - 21 * s, -1)
    out = []
    for i in range(count):
        t = 0.2 + 0.8 * (i + 0.5) / count
        bx = (1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0]
        by = (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1]
        # Up and, further out, more and more away from the nose.
        ang = math.radians(-90 - s * (15 + 55 * t))
        out.append((bx, by, math.cos(ang), math.sin(ang), t))
    return out


def lashes(n):
    if n == 0:
        return ""
    colour, count, length = LASHES[n - 1]
    parts = []
    for x, m in EYES:
        s = -1 if m else 1
        for i, (bx, by, dx, dy, t) in enumerate(lash_points(x, m, count)):
            c = RAINBOW[i % len(RAINBOW)] if colour == "rainbow" else colour
            ln = length * (0.6 + 0.4 * t)
            ex, ey = bx + dx * ln, by + dy * ln
            # Each lash curls a little further outwards at its end.
            cx, cy = bx + dx * ln * 0.6 - s * 3, by + dy * ln * 0.6
            parts.append(svg.path(f"M {bx:.2f},{by:.2f} Q {cx:.2f},{cy:.2f} {ex:.2f},{ey:.2f}", "none", c, 3.2))
    return "".join(parts)


def blush(n):
    if n == 0:
        return ""
    defs, fill = soft(BLUSHES[n - 1], 0.85)
    return defs + "".join(svg.ellipse(x, 50, 26, 17, fill) for x in (-58, 58)) + \
        "".join(svg.sparkle(x, 44, 3, WHITE, 0.8) for x in (-66, 50))


FULL_LIPS = "M -24,72 Q -13,62 0,68 Q 13,62 24,72 Q 12,92 0,92 Q -12,92 -24,72 Z"


def lips(n):
    c = LIPS[n - 1]
    if n == 1:
        return (svg.path(girl.SMILE, c, OUTLINE, 3) + svg.ellipse(-6, 74, 5, 2, WHITE, extra='opacity="0.6"'))
    defs, fill = svg.vgrad(light(c), deep(c), c)
    return (defs + svg.path(FULL_LIPS, fill, OUTLINE, 3) + svg.path("M -20,73 Q 0,78 20,73", "none", deep(c), 2.5)
            + svg.ellipse(-9, 83, 6, 2.5, WHITE, extra='opacity="0.65"') + svg.sparkle(10, 84, 2.5, WHITE, 0.8))


def cut(rect, drawing):
    """The part of the face drawing inside rect, as a picture of that rectangle's pixels."""
    x, y, w, h = px_rect(rect)
    return doc(int(w), int(h), at(FACE_BOX / 2 - x, FACE_BOX / 2 - y, drawing, scale=HEAD_SCALE))


pack.picture(ST + "face.png", doc(FACE_BOX, FACE_BOX, at(FACE_BOX / 2, FACE_BOX / 2, bare_face(), scale=HEAD_SCALE)))
for n in range(1, 13):
    pack.picture(f"{ST}yanzhu{n}.png", cut(LENS, lens(n)))
PAINTS = {  # kind: (first number, drawing of number n); the first is the layer's bare picture
    "meimao": (1, brows), "yanxian": (1, liner), "kouhong": (1, lips),
    "yanying": (0, eye_shadow), "saihong": (0, blush), "jiemao": (0, lashes),
}
for kind, (first, draw) in PAINTS.items():
    for n in range(first, 13):
        pack.picture(f"{ST}{kind}{n}.png", cut(LAYERS[kind], draw(n)))

# Her hair around the close-up, drawn from the same head: the long hair behind, the bangs and a
# lilac band that keeps them out of the way of the brushes in front. Neither is part of the
# face that is saved; the dress-up hair takes their place.


def hairband():
    d = "M -116,-62 C -80,-128 80,-128 116,-62"
    return (svg.path(d, "none", OUTLINE, 30) + svg.path(d, "none", tone("lilac"), 22)
            + svg.path("M -90,-88 C -50,-118 40,-120 84,-94", "none", WHITE, 5, 'opacity="0.6"')
            + svg.heart(92, -96, 40, "pink") + svg.sparkle(60, -120, 6, WHITE, 0.9))


pack.picture(ST + "toufa_hou.png", doc(HAIR_W, HAIR_H, at(HAIR_CX, HAIR_CY, girl.back_hair(), scale=HEAD_SCALE)))
pack.picture(ST + "toufa.png", doc(HAIR_W, HAIR_H, at(HAIR_CX, HAIR_CY, girl.bangs(girl.Look(clip="")), hairband(),
                                                   scale=HEAD_SCALE)))


# Shoulders under a makeup cape with stars, so her dress stays clean.
def body():
    defs, fill = svg.vgrad(tone("pink", 0), tone("pink"))
    cape = "M -150,150 C -120,108 -60,100 -28,104 L 28,104 C 60,100 120,108 150,150 L 170,230 L -170,230 Z"
    return (svg.rect(-16, 90, 32, 40, 10, SKIN[2], OUTLINE, 3) + defs + svg.path(cape, fill, OUTLINE, svg.OUTLINE_W)
            + svg.path("M -30,106 Q 0,128 30,106", "none", WHITE, 6, 'opacity="0.8"')
            + "".join(svg.star(x, y, 10, "yellow") for x, y in ((-100, 170), (90, 160), (-30, 200), (40, 214)))
            + svg.sparkle(-60, 140, 6, WHITE, 0.9) + svg.sparkle(120, 196, 5, WHITE, 0.9))


pack.picture(ST + "body.png", doc(BODY_W, BODY_H, at(BODY_W / 2, BODY_FACE_Y, body(), scale=HEAD_SCALE)))


# ---- the dressing room behind her --------------------------------------------------------------
def room():
    wall_defs, wall = svg.vgrad("#ffe4f1", "#f3dcff")
    parts = [wall_defs, svg.rect(0, 0, 680, 1024, 0, wall)]
    # Soft stripes of wallpaper; the mirror is the close-up's own, so it stays round her head on
    # every shape of screen.
    for x in range(-20, 700, 60):
        parts.append(svg.rect(x, 0, 26, 1024, 0, WHITE, extra='opacity="0.25"'))
    # A garland of pennants and hanging stars along the top, for the tall screens that show it.
    hues = ["pink", "lilac", "yellow", "sky", "mint"]
    parts.append(svg.bunting(70, 80, hues))
    for x, ln in ((60, 90), (620, 110), (150, 60), (530, 70)):
        parts += [svg.path(f"M {x},0 L {x},{ln}", "none", OUTLINE, 2), svg.star(x, ln + 14, 16, "yellow")]
    # The dressing table along the bottom with bottles at both ends, out of the way of her face.
    table_defs, table = svg.vgrad(tone("peach", 0), tone("peach", 1))
    parts += [table_defs, svg.rect(-20, 820, 720, 240, 0, table, OUTLINE, svg.OUTLINE_W),
              svg.rect(-20, 820, 720, 26, 0, tone("peach", 2), OUTLINE, 3)]
    for x, hue, h in ((40, "sky", 90), (92, "mint", 60), (590, "pink", 100), (640, "yellow", 64)):
        bottle_defs, bottle = svg.vgrad(tone(hue, 0), tone(hue, 1))
        parts += [bottle_defs, svg.rect(x - 20, 820 - h, 40, h, 14, bottle, OUTLINE, 3),
                  svg.rect(x - 10, 820 - h - 22, 20, 24, 6, tone(hue, 2), OUTLINE, 3),
                  svg.rect(x - 12, 820 - h + 14, 8, h - 30, 4, WHITE, extra='opacity="0.5"')]
    parts += [svg.sparkle(90, 120, 14, WHITE, 0.9), svg.sparkle(600, 160, 12, WHITE, 0.9),
              svg.sparkle(560, 80, 8, WHITE, 0.8), svg.heart(120, 200, 30, "pink"), svg.heart(570, 230, 24, "lilac")]
    return doc(680, 1024, *parts)


pack.picture(C + "bj.png", room())


def mirror():
    """The round mirror behind her head, framed by bulbs; MIRROR units across, centred."""
    c = MIRROR / 2
    r = c - 30
    mirror_defs, glass = svg.vgrad("#e8f7ff", "#cfe9ff")
    parts = [mirror_defs, svg.circle(c, c + 8, r, tone("lilac", 2), OUTLINE, svg.OUTLINE_W),
             svg.circle(c, c, r, tone("lilac"), OUTLINE, svg.OUTLINE_W),
             svg.circle(c, c, r - 38, glass, OUTLINE, 3),
             svg.path(f"M {c - 220},{c - 150} Q {c - 160},{c - 250} {c - 60},{c - 276}", "none", WHITE, 18, 'opacity="0.55"'),
             svg.path(f"M {c - 190},{c - 92} Q {c - 150},{c - 160} {c - 100},{c - 186}", "none", WHITE, 9, 'opacity="0.5"')]
    for i in range(16):
        a = math.radians(-90 + i * 360 / 16)
        bx, by = c + (r - 18) * math.cos(a), c + (r - 18) * math.sin(a)
        parts += [svg.circle(bx, by, 21, "#fff6c4", OUTLINE, 3), svg.circle(bx - 5, by - 6, 6, WHITE, extra='opacity="0.9"')]
    return doc(MIRROR, MIRROR, *parts)


pack.picture(ST + "jingzi.png", mirror())


# ---- list icons: a cream button with the item on it -------------------------------------------
def icon_frame(*item):
    r = ICON / 2 - 5
    c = ICON / 2
    return doc(ICON, ICON, svg.circle(c, c + 4, r, tone("lilac", 2), OUTLINE, svg.OUTLINE_W),
               svg.circle(c, c, r, tone("cream", 0), OUTLINE, svg.OUTLINE_W),
               svg.circle(c, c, r - 6, "none", tone("lilac", 0), 3), at(c, c, *item),
               svg.ellipse(c - 16, c - 24, 12, 5, WHITE, extra='opacity="0.6" transform="rotate(-25 %g %g)"' % (c - 16, c - 24)))


# Number 1 of the lenses, brows, liner and lips is her own look, the one she has before any
# makeup (and the one the clear icon gives back): its icon wears a small heart, so a child sees it
# is "as she is" and not a colour that does nothing.
def own_look_mark(n):
    return svg.heart(21, 21, 15, "pink") if n == 1 else ""


def lens_icon(n):
    eyes = LENSES[n - 1]
    defs, fill = svg.vgrad(eyes[2], eyes[0], eyes[1])
    parts = [defs, svg.circle(0, 0, 28, fill, OUTLINE, 3), svg.circle(0, 3, 11, eyes[2]),
             svg.circle(-9, -9, 8, WHITE), svg.circle(9, 11, 4, WHITE, extra='opacity="0.9"')]
    if n >= 11:
        parts.append(svg.star(8, 10, 7, "yellow", outline=False))
    return icon_frame(*parts, own_look_mark(n))


def brow_icon(n):
    c = BROWS[n - 1]
    d = "M -26,8 Q -2,-20 26,-6"
    return icon_frame(svg.path(d, "none", OUTLINE, 16), svg.path(d, "none", c, 11),
                      svg.path("M -14,-4 Q 0,-14 14,-8", "none", WHITE, 3, 'opacity="0.45"'), own_look_mark(n))


def pan_icon(c, shimmer):
    defs, fill = svg.rgrad(light(c), c)
    parts = [svg.circle(0, 0, 30, "#e6e9f2", OUTLINE, 3), defs, svg.circle(0, 0, 24, fill, OUTLINE, 2)]
    if shimmer:
        parts += [svg.sparkle(-8, -6, 6, WHITE, 0.9), svg.sparkle(9, 8, 4, WHITE, 0.8)]
    return icon_frame(*parts)


def liner_icon(n):
    c = LINERS[n - 1]
    d = "M -26,6 Q -2,-10 22,-4 L 30,-16"
    return icon_frame(svg.path(d, "none", OUTLINE, 14), svg.path(d, "none", c, 9), own_look_mark(n))


def blush_icon(n):
    c = BLUSHES[n - 1]
    defs, fill = soft(c, 1.0)
    return icon_frame(svg.circle(0, 0, 30, "#f6e3d8", OUTLINE, 3), defs, svg.circle(0, 0, 28, fill),
                      svg.sparkle(6, -6, 5, WHITE, 0.9))


def lips_icon(n):
    c = LIPS[n - 1]
    defs, fill = svg.vgrad(light(c), deep(c), c)
    return icon_frame(defs, at(0, -116, svg.path(FULL_LIPS, fill, OUTLINE, 3),
                               svg.ellipse(-9, 83, 6, 2.5, WHITE, extra='opacity="0.65"'), scale=1.45),
                      own_look_mark(n))


def lash_icon(n):
    colour, count, length = LASHES[n - 1]
    parts = [svg.path("M -24,6 Q 0,22 24,6", "none", OUTLINE, 4)]
    for i in range(count + 2):
        t = (i + 0.5) / (count + 2)
        bx = -24 + 48 * t
        by = 6 + 16 * (1 - (2 * t - 1) ** 2) * 0.5
        ang = math.radians(-90 + (t - 0.5) * 80)
        ln = length * 1.6
        c = RAINBOW[i % len(RAINBOW)] if colour == "rainbow" else colour
        parts.append(svg.path(f"M {bx:.2f},{by:.2f} L {bx + math.cos(ang) * ln:.2f},{by + math.sin(ang) * ln:.2f}",
                              "none", c, 3.5))
    return icon_frame(*parts)


ICONS = {
    "tongkong_ui": lens_icon, "meibi_ui": brow_icon, "yanxian_ui": liner_icon,
    "yanying_ui": lambda n: pan_icon(SHADOWS[n - 1], True), "saihong_ui": blush_icon,
    "kouhong_ui": lips_icon, "jiemao_ui": lash_icon,
}
for prefix, draw in ICONS.items():
    for n in range(1, 13):
        pack.picture(f"{UI}{prefix}{n}.png", draw(n))
pack.picture("common/clear.png", icon_frame(svg.circle(0, 0, 26, tone("mint"), OUTLINE, 3),
                                            svg.path("M -11,-11 L 11,11 M 11,-11 L -11,11", "none", WHITE, 7),
                                            svg.sparkle(20, -20, 7, tone("yellow"), 1.0)))

# The list's panel: a tall lilac card on the right edge.
_bw, _bh = LIST_BG
pack.picture(UI + "list_bg.png", doc(_bw, _bh, svg.rect(4, 10, _bw - 8, _bh - 14, 40, tone("lilac", 2), OUTLINE, svg.OUTLINE_W),
                                     svg.rect(4, 4, _bw - 8, _bh - 14, 40, tone("lilac"), OUTLINE, svg.OUTLINE_W),
                                     svg.rect(14, 14, _bw - 28, _bh - 34, 30, tone("cream", 0), OUTLINE, 3),
                                     svg.sparkle(24, 24, 8, WHITE, 0.9), svg.sparkle(_bw - 24, _bh - 30, 7, WHITE, 0.9)))


# ---- the tools -----------------------------------------------------------------------------------
# Each painting tool is drawn upright along its own axis (handle at 0, tip at -L) and turned so its
# tip ends on the working point of the geometry; its tip (the "tou" child) is a picture of its
# own, in the chosen colour.
def _rod(y0, y1, w, fill, stroke=OUTLINE, r=None):
    return svg.rect(-w / 2, y1, w, y0 - y1, w / 2 if r is None else r, fill, stroke, 3)


def pencil(L, c):
    body_defs, body = svg.vgrad(tone("pink", 0), tone("pink", 2))
    barrel = (body_defs + _rod(0, -(L - 42), 20, body) + _rod(-12, -22, 22, tone("yellow"))
              + svg.path(f"M -4,-6 L -4,{-(L - 48)}", "none", WHITE, 3, 'opacity="0.6"')
              + svg.polygon([(-10, -(L - 42)), (10, -(L - 42)), (3, -(L - 10)), (-3, -(L - 10))], SKIN[1], OUTLINE, 3))
    tip = svg.polygon([(-4.5, -(L - 14)), (4.5, -(L - 14)), (1, -L), (-1, -L)], c, OUTLINE, 2.5)
    return barrel, tip


def liner_pen(L, c):
    # Its long nib reaches far past the corner of its picture, so the tip is the whole front.
    body_defs, body = svg.vgrad("#8a6a9a", OUTLINE)
    front = L - 70
    barrel = (body_defs + _rod(0, -front, 16, body) + _rod(-(front - 12), -front, 18, "#d8dde8")
              + svg.path(f"M -3,-6 L -3,{-(front - 16)}", "none", WHITE, 2.5, 'opacity="0.5"'))
    tip = (svg.polygon([(-8, -front), (8, -front), (3, -(L - 26)), (-3, -(L - 26))], "#d8dde8", OUTLINE, 3)
           + svg.path(f"M -3,{-(L - 28)} L 3,{-(L - 28)} L 0.8,{-L} L -0.8,{-L} Z", c, OUTLINE, 2))
    return barrel, tip


def wand(L, c):
    body_defs, body = svg.vgrad(tone("pink", 0), tone("pink", 2))
    handle = (body_defs + _rod(0, -96, 18, body) + _rod(-84, -100, 20, tone("yellow"))
              + svg.rect(-2, -(L - 34), 4, L - 130, 2, "#c8ccd8", OUTLINE, 1.5)
              + svg.heart(0, -40, 14, "lilac"))
    bristles = "".join(svg.path(f"M -7,{-(L - 34) - 4 * i:.2f} L 7,{-(L - 34) - 4 * i - 2:.2f}", "none", c, 3.2)
                       for i in range(8))
    tip = svg.rect(-2, -(L - 32), 4, 32, 2, "#c8ccd8") + bristles + svg.ellipse(0, -(L - 16), 8, 17, "none", OUTLINE, 2)
    return handle, tip


def powder_brush(L, c, tuft):
    wood_defs, wood = svg.vgrad(tone("lilac", 0), tone("lilac", 2))
    ferrule = tuft * 0.7
    handle = (wood_defs + _rod(0, -(L - tuft * 1.6), 14, wood) + _rod(-(L - tuft * 1.6), -(L - tuft * 1.05), ferrule, "#d8dde8", r=4)
              + svg.path(f"M -2,-8 L -2,{-(L - tuft * 1.7)}", "none", WHITE, 3, 'opacity="0.5"'))
    body_top = -(L - tuft * 1.1)
    d = (f"M {-ferrule / 2:g},{body_top:g} C {-tuft / 2:g},{body_top - tuft * 0.4:g} {-tuft / 2:g},{-L + tuft * 0.25:g} 0,{-L:g} "
         f"C {tuft / 2:g},{-L + tuft * 0.25:g} {tuft / 2:g},{body_top - tuft * 0.4:g} {ferrule / 2:g},{body_top:g} Z")
    powder_defs, powder = svg.vgrad(light(c), c)
    tip = powder_defs + svg.path(d, powder, OUTLINE, 3) + svg.path(f"M -4,{body_top - 6} Q -6,{-L + 14} 0,{-L + 6}", "none", WHITE, 2.5, 'opacity="0.55"')
    return handle, tip


def lipstick(L, c):
    gold_defs, gold = svg.vgrad("#fff0b0", "#e0a21c")
    tube_defs, tube = svg.vgrad(tone("pink", 1), tone("pink", 2))
    body = (tube_defs + gold_defs + _rod(0, -72, 36, tube, r=6) + _rod(-66, -80, 38, gold, r=4)
            + _rod(-80, -(L - 46), 28, gold, r=3) + svg.rect(-12, -66, 6, 58, 3, WHITE, extra='opacity="0.45"'))
    bullet_defs, bullet = svg.vgrad(light(c), deep(c), c)
    tip = bullet_defs + svg.path(f"M -11,{-(L - 48)} L 11,{-(L - 48)} L 11,{-(L - 14)} Q 0,{-L - 2} -11,{-(L - 6)} Z",
                                 bullet, OUTLINE, 3) + svg.rect(-7, -(L - 40), 4, 22, 2, WHITE, extra='opacity="0.5"')
    return body, tip


DRAW_TOOL = {
    "meimao": (pencil, BROWS), "yanxian": (liner_pen, LINERS), "jiemao": (wand, [c for c, _, _ in LASHES]),
    "yanying": (lambda L, c: powder_brush(L, c, 30), SHADOWS), "saihong": (lambda L, c: powder_brush(L, c, 48), BLUSHES),
    "kouhong": (lipstick, LIPS),
}
def draw_tool(kind, colour, part):
    w, h, handle, tip = tool_frame(kind)
    L = math.dist(handle, tip)
    angle = math.degrees(math.atan2(tip[0] - handle[0], -(tip[1] - handle[1])))
    draw, _ = DRAW_TOOL[kind]
    body, tipped = draw(L, colour)
    return at(handle[0], handle[1], body if part == "body" else tipped, rotate=angle)


for kind, (draw, colours) in DRAW_TOOL.items():
    w, h, _, _ = tool_frame(kind)
    pack.picture(f"{UI}tool_{kind}.png", doc(w, h, draw_tool(kind, colours[0], "body")))
    bx, by = tip_box(kind)
    for n in range(1, 13):
        # The tip as a child: the same drawing, shifted so the box's corner is its origin.
        colour = colours[n - 1] if colours[n - 1] != "rainbow" else RAINBOW[4]
        pack.picture(f"{TIP}{TIP_NAMES[kind]}{n}.png",
                     doc(TIP_BOX, TIP_BOX, svg.g(draw_tool(kind, colour, "tip"),
                                                 transform=f"translate({TIP_BOX / 2 - bx:g} {TIP_BOX / 2 - by:g})")))


# Bottles, palettes and the lens case: tapped to show their list; a pull on a bottle or a palette
# lifts the brush that goes with it.
def mascara_bottle():
    defs, fill = svg.vgrad(tone("pink", 0), tone("pink", 2))
    return doc(64, 140, defs, svg.rect(10, 40, 44, 96, 18, fill, OUTLINE, svg.OUTLINE_W),
               svg.rect(14, 6, 36, 40, 10, "#3a2c48", OUTLINE, 3), svg.rect(20, 50, 8, 70, 4, WHITE, extra='opacity="0.5"'),
               svg.heart(34, 90, 20, "yellow"))


def liner_bottle():
    defs, glass = svg.vgrad("#b89ac8", OUTLINE)
    return doc(90, 110, defs, svg.rect(10, 44, 70, 62, 22, glass, OUTLINE, svg.OUTLINE_W),
               svg.rect(24, 8, 42, 40, 10, tone("yellow"), OUTLINE, 3), svg.rect(18, 54, 10, 40, 5, WHITE, extra='opacity="0.45"'),
               svg.star(56, 76, 12, "yellow"))


def palette():
    defs, case = svg.vgrad(tone("lilac", 0), tone("lilac", 1))
    parts = [defs, svg.rect(4, 8, 152, 96, 20, tone("lilac", 2), OUTLINE, svg.OUTLINE_W),
             svg.rect(4, 4, 152, 92, 20, case, OUTLINE, svg.OUTLINE_W)]
    for i, c in enumerate(SHADOWS[:6]):
        cx, cy = 34 + (i % 3) * 46, 30 + (i // 3) * 40
        pan_defs, pan = svg.rgrad(light(c), c)
        parts += [pan_defs, svg.circle(cx, cy, 17, pan, OUTLINE, 3), svg.sparkle(cx - 5, cy - 5, 4, WHITE, 0.8)]
    return doc(160, 108, *parts)


def compact():
    defs, case = svg.vgrad(tone("yellow", 0), tone("yellow", 2))
    powder_defs, powder = soft(BLUSHES[1], 1.0)
    return doc(130, 104, defs, svg.ellipse(65, 56, 60, 44, tone("yellow", 2), OUTLINE, svg.OUTLINE_W),
               svg.ellipse(65, 52, 60, 44, case, OUTLINE, svg.OUTLINE_W), svg.ellipse(65, 52, 44, 30, "#fbe3ea", OUTLINE, 3),
               powder_defs, svg.ellipse(65, 52, 40, 26, powder), svg.sparkle(80, 42, 7, WHITE, 0.9))


def lens_case():
    parts = [svg.rect(20, 36, 100, 28, 14, tone("sky", 2), OUTLINE, 3)]
    for cx, n in ((32, 3), (108, 6)):
        eyes = LENSES[n - 1]
        cup_defs, cup = svg.vgrad(tone("sky", 0), tone("sky", 1))
        iris_defs, iris = svg.vgrad(eyes[2], eyes[0], eyes[1])
        parts += [cup_defs, svg.circle(cx, 48, 30, cup, OUTLINE, svg.OUTLINE_W), iris_defs,
                  svg.circle(cx, 48, 17, iris, OUTLINE, 2.5), svg.circle(cx - 6, 41, 5, WHITE)]
    return doc(140, 84, *parts)


pack.picture(UI + "jiemaoping.png", mascara_bottle())
pack.picture(UI + "yanxianping.png", liner_bottle())
pack.picture(UI + "yanyingping.png", palette())
pack.picture(UI + "saihongping.png", compact())
pack.picture(UI + "yanjing.png", lens_case())


# The tray along the bottom that the tools lie on.
def tray():
    defs, top = svg.vgrad(tone("cream", 0), tone("peach", 0))
    return doc(680, TRAY_H, svg.rect(-10, 24, 700, TRAY_H, 0, tone("peach", 2), OUTLINE, svg.OUTLINE_W), defs,
               svg.rect(-10, 14, 700, TRAY_H, 0, top, OUTLINE, svg.OUTLINE_W),
               svg.rect(-10, 14, 700, 16, 0, tone("pink"), OUTLINE, 3),
               svg.path("M 0,44 L 680,44", "none", WHITE, 4, 'opacity="0.7"'),
               svg.sparkle(30, 80, 8, WHITE, 0.8), svg.sparkle(650, 200, 7, WHITE, 0.8))


pack.picture(UI + "tray.png", tray())
pack.picture(UI + "swipe.png", doc(680 - SWIPE_X, TRAY_H, svg.rect(0, 0, 680 - SWIPE_X, TRAY_H, 0, WHITE)))
