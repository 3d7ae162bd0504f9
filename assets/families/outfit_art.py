"""Pictures of the dress-up step: the girl's body, face and two arm poses, the ten pieces of each
of the nine kinds (with the back hair of the long styles), their list icons, the kind buttons,
the list panel, the clear icon and the dressing room.

Every piece is drawn in figure units around her face centre and cut at its holder's box
(_outfit_geometry), so it sits on her where it belongs: shoes on her feet, earrings on her ears.
"""

import math

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE, SKIN

from _outfit_geometry import (BOXES, S, SHOULDER_L, SHOULDER_R, MIC_HAND, MIC_ELBOW, HANG_ELBOW, HANG_HAND,
                              HIP_ELBOW, HIP_HAND, ARM_W, ARM_CUT, SLEEVE_END)

Z = "common/5/zhuangban/"
U = "common/5/ui/"
OW = svg.OUTLINE_W


def piece_picture(box: str, *parts: str) -> str:
    """A picture of the holder's box with the parts drawn in figure units."""
    x0, y0, x1, y1 = BOXES[box]
    w, h = round((x1 - x0) * S), round((y1 - y0) * S)
    return doc(w, h, at(-x0 * S, -y0 * S, *parts, scale=S))


def grad(top, bottom, mid=None):
    return svg.vgrad(top, bottom, mid)


def hue3(h):
    return (tone(h, 0), tone(h, 1), tone(h, 2)) if isinstance(h, str) else h


# ---- her body, face and arms --------------------------------------------------------------------------
# An arm is one shape: its outline is drawn under its skin, so elbow and wrist show no seam. The top
# of each upper arm belongs to her body, under the clothes, where a sleeve can cover it; the arm
# pieces, over the clothes, carry on from ARM_CUT down the upper arm, cut straight across where the
# body's part of the same arm still lies under them.

def _unit(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    return dx / n, dy / n


def _along(a, b, d):
    ux, uy = _unit(a, b)
    return a[0] + ux * d, a[1] + uy * d


def _line(*points):
    return "M " + " L ".join(f"{x:.2f},{y:.2f}" for x, y in points)


def _below_cut(shoulder, elbow, *parts):
    """The parts, but for the top of the upper arm down to ARM_CUT from the shoulder, which fades
    in over a few units there, so the seam with the body's part of the arm under it never shows.
    The fade is a band along the upper arm only: the forearm and hand may come back near it."""
    ux, uy = _unit(shoulder, elbow)
    nx, ny, half = -uy, ux, ARM_W / 2 + OW + 2
    (x0, y0), (x1, y1) = _along(shoulder, elbow, ARM_CUT - 5), _along(shoulder, elbow, ARM_CUT + 5)
    (bx, by), (ex, ey) = _along(shoulder, elbow, -40), (x1, y1)
    band = [(bx + nx * half, by + ny * half), (ex + nx * half, ey + ny * half),
            (ex - nx * half, ey - ny * half), (bx - nx * half, by - ny * half)]
    gid, mid = svg._id("arm_fade", shoulder, elbow), svg._id("arm_cut", shoulder, elbow)
    return (f'<defs><linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{x0:.2f}" y1="{y0:.2f}" '
            f'x2="{x1:.2f}" y2="{y1:.2f}"><stop offset="0" stop-color="#000000"/>'
            f'<stop offset="1" stop-color="#ffffff"/></linearGradient>'
            f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="1200">'
            f'<rect x="-400" y="-400" width="800" height="1200" fill="#ffffff"/>'
            + svg.polygon(band, f"url(#{gid})") + '</mask></defs>'
            f'<g mask="url(#{mid})">' + "".join(parts) + "</g>")


def _hand(elbow, hand, fill, stroke=None, width=0.0):
    """A small mitten at the end of the forearm, its thumb on the side towards her body."""
    ux, uy = _unit(elbow, hand)
    angle = math.degrees(math.atan2(uy, ux)) - 90
    side = 1 if hand[0] < 0 else -1     # the thumb points towards her middle
    tx, ty = hand[0] + uy * side * 9 - ux * 2, hand[1] - ux * side * 9 - uy * 2
    return (svg.ellipse(hand[0] + ux * 3, hand[1] + uy * 3, 11.5, 14, fill, stroke, width,
                        f'transform="rotate({angle:.2f} {hand[0] + ux * 3:.2f} {hand[1] + uy * 3:.2f})"')
            + svg.circle(tx, ty, 5.5, fill, stroke, width))


def _arm(points, skin=SKIN[1], grip=False):
    """The skin of an arm through shoulder, elbow and hand, from ARM_CUT down; grip curls the
    fingers round a handle."""
    shoulder, elbow, hand = points
    d = _line(*points)
    parts = [svg.path(d, "none", OUTLINE, ARM_W + 2 * OW), _hand(elbow, hand, OUTLINE, OUTLINE, 2 * OW),
             svg.path(d, "none", skin, ARM_W), _hand(elbow, hand, skin)]
    if grip:
        ux, uy = _unit(elbow, hand)
        for k in (-3, 4):
            cx, cy = hand[0] + ux * k, hand[1] + uy * k
            parts.append(svg.path(f"M {cx - uy * 8:.2f},{cy + ux * 8:.2f} Q {cx + ux * 4:.2f},{cy + uy * 4:.2f} "
                                  f"{cx + uy * 8:.2f},{cy - ux * 8:.2f}", "none", OUTLINE, 2.5))
    return _below_cut(shoulder, elbow, *parts)


def _sleeved_arm(points, hue, grip=False):
    """An arm in a long sleeve from the shoulder to a cuff at the wrist: the star gown's."""
    shoulder, elbow, hand = points
    wrist = _along(hand, elbow, 15)
    cuff = _along(hand, elbow, 22)
    d = _line(shoulder, elbow, wrist)
    defs, fill = grad(tone(hue, 0), tone(hue, 1))
    return (_arm(points, grip=grip) + defs
            + svg.path(d, "none", OUTLINE, ARM_W + 2 * OW + 10) + svg.path(d, "none", fill, ARM_W + 10)
            + svg.path(_line(cuff, wrist), "none", OUTLINE, ARM_W + 2 * OW + 14)
            + svg.path(_line(cuff, wrist), "none", tone(hue, 0), ARM_W + 14)
            + svg.path(_line(_along(shoulder, elbow, 8), _along(shoulder, elbow, 40)), "none", WHITE, 4,
                       'opacity="0.45"'))


def _mic_arm(sleeve=None):
    points = [SHOULDER_R, MIC_ELBOW, MIC_HAND]
    return _sleeved_arm(points, sleeve, grip=True) if sleeve else _arm(points, grip=True)


def body():
    skin = SKIN[1]
    legs = (svg.rect(-40, 320, 26, 134, 12, skin, OUTLINE, OW) + svg.rect(14, 320, 26, 134, 12, skin, OUTLINE, OW))
    # Sloping shoulders, and the top of each upper arm, past ARM_CUT, so it runs on under the arm
    # pieces; outlines first, so shoulder and arm are one shape.
    torso = ("M -18,118 C -36,122 -50,130 -56,156 L -52,226 Q -56,290 -50,334 L 50,334 Q 56,290 52,226 "
             "L 56,156 C 50,130 36,122 18,118 Z")
    stubs = [_line(sh, _along(sh, el, ARM_CUT + 10)) for sh, el in ((SHOULDER_L, HANG_ELBOW), (SHOULDER_R, MIC_ELBOW))]
    shape = ([svg.path(torso, "none", OUTLINE, 2 * OW)] + [svg.path(d, "none", OUTLINE, ARM_W + 2 * OW) for d in stubs]
             + [svg.path(torso, skin)] + [svg.path(d, "none", skin, ARM_W) for d in stubs])
    # A plain cream slip, so that no outfit ever leaves her bare.
    slip_defs, slip = grad(tone("cream", 0), tone("cream", 2))
    slip_d = "M -40,150 Q 0,140 40,150 L 48,230 Q 54,292 50,334 L -50,334 Q -54,292 -48,230 Z"
    neck = svg.rect(-16, 96, 32, 44, 10, SKIN[2], OUTLINE, 3)
    return legs + "".join(shape) + slip_defs + svg.path(slip_d, slip, OUTLINE, 3) + neck


def sleeves(fill):
    """Short sleeves from the top's shoulders over the top of both upper arms, ending before the
    arm pieces begin; the top's body, drawn after them, covers their inner ends."""
    out = ""
    for k, (sh, el) in ((-1, (SHOULDER_L, HANG_ELBOW)), (1, (SHOULDER_R, MIC_ELBOW))):
        ux, uy = _unit(sh, el)
        w = ARM_W / 2 + OW + 4
        ox, oy = (-uy * w, ux * w) if k < 0 else (uy * w, -ux * w)   # away from her body
        hx, hy = _along(sh, el, SLEEVE_END)
        out += svg.path(f"M {k * 44},135 Q {k * 66},136 {sh[0] + ox:.2f},{sh[1] + oy:.2f} L {hx + ox:.2f},{hy + oy:.2f} "
                        f"L {hx - ox:.2f},{hy - oy:.2f} Z", fill, OUTLINE, OW)
    return out


pack.picture(Z + "shenti.png", piece_picture("shenti", body()))
pack.picture(Z + "lian.png", piece_picture("face", girl.face() + girl.eyes() + girl.mouth()))
# The first pose: the left arm hangs at her side; the second rests its hand on her hip, in the long
# sleeves of the star gown (dress 10) that is worn with it.
pack.picture(Z + "shou1.png", piece_picture("shou1", _arm([SHOULDER_L, HANG_ELBOW, HANG_HAND]), _mic_arm()))
pack.picture(Z + "shou2.png", piece_picture(
    "shou2", _sleeved_arm([SHOULDER_L, HIP_ELBOW, HIP_HAND], "lilac"), _mic_arm(sleeve="lilac")))


# ---- hair -----------------------------------------------------------------------------------------------
# Each style: its tones, the shape of the hair round her face in front, its fringe, its extras, and
# for the long styles the mass behind her (hair 1, 4, 6, 7 and 10 only).

HAIR_TONES = {
    1: svg.HAIR,
    2: ("#ffe9a8", "#f5c75e", "#d99a2b"),
    3: ("#7d6a8c", "#4e3d60", "#35284a"),
    4: ("#ffd0e6", "#ff9ec7", "#e0679f"),
    5: ("#eadcff", "#b893ef", "#8a63c8"),
    6: ("#e89a6a", "#c0643a", "#8c3f22"),
    7: ("#fffaf0", "#f1e6cf", "#cdbb98"),
    8: ("#9a7a60", "#6e5038", "#4a3322"),
    9: ("#ffc48a", "#ff9a4d", "#e06d22"),
    10: ("#a9c4f5", "#5d80d3", "#3a569e"),
}
LONG = {1, 4, 6, 7, 10}

# Where the hair reaches down at her sides in front, figure units.
SIDE_REACH = {1: 230, 2: 108, 3: 40, 4: 250, 5: 30, 6: 210, 7: 270, 8: 10, 9: 30, 10: 240}


def _face_mask(mid: str) -> str:
    # The hair round her face must not cover it: the face and her neck are cut out of the mass, and
    # so are the tops of her arms, which the locks fall behind, as they fall behind the rest of her
    # arms drawn over them.
    arms = "".join(svg.path(_line(sh, _along(sh, el, ARM_CUT + 10)), "none", "#000000", ARM_W + 2 * OW)
                   for sh, el in ((SHOULDER_L, HANG_ELBOW), (SHOULDER_R, MIC_ELBOW)))
    return (f'<defs><mask id="{mid}" maskUnits="userSpaceOnUse" x="-400" y="-400" width="800" height="1000">'
            f'<rect x="-400" y="-400" width="800" height="1000" fill="#ffffff"/>'
            f'<path d="{girl.FACE_PATH}" fill="#000000"/>'
            f'<rect x="-40" y="60" width="80" height="200" fill="#000000"/>{arms}</mask></defs>')


def _cap(n, tones):
    """The hair over her head and down beside her face."""
    reach = SIDE_REACH[n]
    w = 122 if n in (2,) else 114
    defs, fill = grad(tones[0], tones[1])
    if n in LONG:
        # Long locks fall in front of her shoulders.
        wave = 14 if n in (4, 10) else 0
        d = (f"M -{w},-10 C -{w + 8},-118 -64,-158 0,-158 C 64,-158 {w + 8},-118 {w},-10 "
             f"C {w + 12 + wave},{reach * 0.4:g} {w - 4 - wave},{reach * 0.7:g} {w - 4},{reach} "
             f"Q {w - 22},{reach + 14} {w - 36},{reach - 6} C {w - 30},{reach * 0.6:g} {w - 44},{reach * 0.3:g} 60,40 "
             f"L -60,40 C -{w - 44},{reach * 0.3:g} -{w - 30},{reach * 0.6:g} -{w - 36},{reach - 6} "
             f"Q -{w - 22},{reach + 14} -{w - 4},{reach} "
             f"C -{w - 4 - wave},{reach * 0.7:g} -{w + 12 + wave},{reach * 0.4:g} -{w},-10 Z")
    else:
        d = (f"M -{w},-10 C -{w + 8},-118 -64,-160 0,-160 C 64,-160 {w + 8},-118 {w},-10 "
             f"C {w + 6},{reach * 0.5:g} {w},{reach} {w - 14},{reach + 8} L -{w - 14},{reach + 8} "
             f"C -{w},{reach} -{w + 6},{reach * 0.5:g} -{w},-10 Z")
    mid = svg._id("hairmask", n)
    shine = svg.path("M -70,-126 Q -20,-146 34,-136", "none", WHITE, 7, 'opacity="0.45"')
    return (defs + _face_mask(mid)
            + f'<g mask="url(#{mid})">' + svg.path(d, fill, OUTLINE, OW) + "</g>" + shine)


def _fringe(n, tones):
    defs, fill = grad(tones[0], tones[1])
    if n in (6, 9):      # swept to one side
        d = ("M -108,-4 C -116,-104 -48,-142 6,-140 C 60,-138 114,-100 108,-4 "
             "C 96,-40 84,-58 66,-64 C 30,-70 -20,-60 -60,-30 C -80,-18 -98,-10 -108,-4 Z")
    elif n in (4, 10):   # soft curls
        d = ("M -108,-4 C -116,-104 -52,-140 0,-140 C 52,-140 116,-104 108,-4 "
             "Q 98,-52 74,-52 Q 62,-78 38,-64 Q 20,-84 0,-66 Q -20,-84 -38,-64 Q -62,-78 -74,-52 "
             "Q -98,-52 -108,-4 Z")
    elif n in (3, 8):    # a short straight fringe
        d = ("M -104,-14 C -112,-104 -52,-142 0,-142 C 52,-142 112,-104 104,-14 "
             "L 86,-52 L 64,-40 L 44,-58 L 22,-44 L 0,-60 L -22,-44 L -44,-58 L -64,-40 L -86,-52 Z")
    else:                # the fringe of her first look
        d = ("M -108,-4 C -116,-102 -52,-138 0,-138 C 52,-138 116,-102 108,-4 "
             "C 98,-46 82,-62 60,-60 C 48,-82 26,-90 8,-88 C 0,-62 -38,-50 -62,-56 "
             "C -84,-58 -100,-40 -108,-4 Z")
    return defs + svg.path(d, fill, OUTLINE, OW) + svg.path("M -54,-118 Q -10,-134 30,-124", "none", WHITE, 6,
                                                             'opacity="0.5"')


def _extras(n, tones):
    defs, fill = grad(tones[0], tones[2], tones[1])
    if n == 3:           # two buns on top
        return defs + "".join(svg.circle(x, -150, 42, fill, OUTLINE, OW)
                              + svg.path(f"M {x - 26},-160 Q {x},-180 {x + 24},-164", "none", WHITE, 5,
                                         'opacity="0.45"') for x in (-80, 80))
    if n == 5:           # pigtails tied with ribbons
        out = defs
        for k in (-1, 1):
            out += svg.path(f"M {k * 110},-60 C {k * 190},-40 {k * 190},110 {k * 150},180 "
                            f"C {k * 150},110 {k * 140},0 {k * 104},-20 Z", fill, OUTLINE, OW)
            out += svg.circle(k * 118, -56, 12, tone("pink"), OUTLINE, 3)
        return out
    if n == 9:           # a high ponytail swinging to her right
        return (defs + svg.path("M 80,-140 C 190,-170 220,-40 170,110 C 160,20 150,-60 96,-100 Z", fill, OUTLINE, OW)
                + svg.circle(88, -132, 14, tone("sky"), OUTLINE, 3))
    if n == 8:           # a few tufts of a pixie cut
        return svg.path("M -118,-40 L -134,-20 L -112,-14 M 118,-40 L 134,-20 L 112,-14", tones[1], OUTLINE, 3)
    return ""


def hair_front(n):
    t = HAIR_TONES[n]
    return _cap(n, t) + _extras(n, t) + _fringe(n, t)


def hair_back(n):
    t = HAIR_TONES[n]
    defs, fill = grad(t[1], t[2])
    length = {1: 210, 4: 300, 6: 250, 7: 400, 10: 340}[n]
    w = 130 if n != 10 else 150
    if n in (4, 10):
        d = (f"M -118,-20 C -132,-118 -64,-156 0,-156 C 64,-156 132,-118 118,-20 "
             f"C 130,60 {w + 20},{length * 0.6:g} {w},{length} "
             + " ".join(f"Q {x - 18:g},{length + 30} {x - 36:g},{length}" for x in range(w, -w, -36))
             + f" C -{w + 20},{length * 0.6:g} -130,60 -118,-20 Z")
    else:
        d = (f"M -118,-20 C -132,-118 -64,-156 0,-156 C 64,-156 132,-118 118,-20 "
             f"C 124,60 {w + 16},{length * 0.6:g} {w - 6},{length} Q 0,{length + 26} -{w - 6},{length} "
             f"C -{w + 16},{length * 0.6:g} -124,60 -118,-20 Z")
    return defs + svg.path(d, fill, OUTLINE, OW)


for n in range(1, 11):
    pack.picture(f"{Z}toufaqian{n}.png", piece_picture("toufa", hair_front(n)))
    if n in LONG:
        pack.picture(f"{Z}toufahou{n}.png", piece_picture("toufa_hou", hair_back(n)))


# ---- hair ornaments ----------------------------------------------------------------------------------------

def _bow(x, y, size, hue, rotate=0):
    s = size
    wings = (f"M {x},{y} C {x - s},{y - s * 0.8} {x - s * 1.2},{y + s * 0.6} {x},{y} Z "
             f"M {x},{y} C {x + s},{y - s * 0.8} {x + s * 1.2},{y + s * 0.6} {x},{y} Z")
    return at(0, 0, svg.path(wings, tone(hue), OUTLINE, 3) + svg.circle(x, y, s * 0.22, tone(hue, 2), OUTLINE, 3),
              rotate=rotate)


def _flower(x, y, r, hue, centre="yellow"):
    petals = "".join(svg.circle(x + r * 0.7 * c, y + r * 0.7 * s, r * 0.55, tone(hue), OUTLINE, 2.5)
                     for c, s in ((1, 0), (0.31, 0.95), (-0.81, 0.59), (-0.81, -0.59), (0.31, -0.95)))
    return petals + svg.circle(x, y, r * 0.4, tone(centre), OUTLINE, 2.5)


def _crown(cx, cy, w, h, hue="yellow", gems=("pink", "sky", "mint")):
    pts = [(cx - w / 2, cy), (cx - w / 2, cy - h * 0.6), (cx - w / 4, cy - h * 0.25), (cx, cy - h),
           (cx + w / 4, cy - h * 0.25), (cx + w / 2, cy - h * 0.6), (cx + w / 2, cy)]
    defs, fill = grad(tone(hue, 0), tone(hue, 2), tone(hue, 1))
    out = defs + svg.polygon(pts, fill, OUTLINE, 3)
    for i, g in enumerate(gems):
        out += svg.circle(cx + (i - 1) * w / 3, cy - h * 0.18, h * 0.12, tone(g), OUTLINE, 2)
    return out


def toushi(n):
    if n == 1:
        return svg.star(74, -106, 26, "yellow", rotate=12)
    if n == 2:
        return _bow(-74, -118, 40, "pink", rotate=-14)
    if n == 3:
        return _crown(0, -136, 110, 46, "yellow") + svg.sparkle(58, -176, 9)
    if n == 4:
        return "".join(_flower(x, -140 + abs(x) * 0.45, 17, h) for x, h in
                       ((-96, "pink"), (-58, "peach"), (-20, "lilac"), (20, "pink"), (58, "sky"), (96, "mint")))
    if n == 5:
        return (svg.path("M -118,-40 C -126,-150 -56,-170 0,-170 C 56,-170 126,-150 118,-40", "none", OUTLINE, 24)
                + svg.path("M -118,-40 C -126,-150 -56,-170 0,-170 C 56,-170 126,-150 118,-40", "none", tone("sky"), 16)
                + svg.heart(0, -170, 30, "pink"))
    if n == 6:
        ears = "".join(svg.polygon([(k * 96, -120), (k * 70, -196), (k * 40, -146)], tone("lilac"), OUTLINE, 3)
                       + svg.polygon([(k * 84, -130), (k * 70, -178), (k * 52, -146)], tone("pink", 0), OUTLINE, 2)
                       for k in (-1, 1))
        return (svg.path("M -112,-60 C -120,-150 -56,-166 0,-166 C 56,-166 120,-150 112,-60", "none", OUTLINE, 16)
                + svg.path("M -112,-60 C -120,-150 -56,-166 0,-166 C 56,-166 120,-150 112,-60", "none",
                           tone("lilac"), 9) + ears)
    if n == 7:
        return svg.heart(-84, -104, 30, "pink") + svg.heart(84, -104, 30, "pink") + svg.heart(-60, -128, 18, "peach")
    if n == 8:
        wing = "".join(svg.ellipse(80 + k * 20, -116 + dy, 22, 14, tone(h), OUTLINE, 3,
                                   f'transform="rotate({k * 30} {80 + k * 20} {-116 + dy})"')
                       for k, dy, h in ((-1, -10, "mint"), (1, -10, "mint"), (-1, 12, "sky"), (1, 12, "sky")))
        return wing + svg.ellipse(80, -116, 5, 18, tone("plum"), OUTLINE, 2)
    if n == 9:
        return at(54, -158, svg.rect(-30, -6, 60, 12, 6, tone("plum", 1), OUTLINE, 3)
                  + svg.rect(-20, -56, 40, 52, 6, tone("plum", 1), OUTLINE, 3)
                  + svg.rect(-20, -22, 40, 10, 0, tone("pink"), OUTLINE, 2) + svg.star(0, -36, 8, "yellow"),
                  rotate=16)
    return _crown(0, -140, 150, 70, "yellow", ("pink", "sky", "mint")) + svg.sparkle(-86, -196, 10) + svg.sparkle(
        90, -186, 8)


for n in range(1, 11):
    pack.picture(f"{Z}toushi{n}.png", piece_picture("toushi", toushi(n)))


# ---- earrings: both hang from her ear lobes, at (+-98, 30) ---------------------------------------------------
def _pair(fn):
    return fn(-98, 30) + fn(98, 30)


def erhuan(n):
    if n == 1:
        return _pair(lambda x, y: svg.circle(x, y + 4, 8, WHITE, OUTLINE, 2.5) + svg.circle(x - 2, y + 2, 2.5, tone("lilac", 0)))
    if n == 2:
        return _pair(lambda x, y: svg.circle(x, y + 22, 20, "none", OUTLINE, 9) + svg.circle(x, y + 22, 20, "none",
                                                                                            tone("yellow"), 5))
    if n == 3:
        return _pair(lambda x, y: svg.path(f"M {x},{y} L {x},{y + 24}", "none", OUTLINE, 3) + svg.star(x, y + 38, 16, "yellow"))
    if n == 4:
        return _pair(lambda x, y: svg.path(f"M {x},{y} L {x},{y + 20}", "none", OUTLINE, 3) + svg.heart(x, y + 34, 26, "pink"))
    if n == 5:
        return _pair(lambda x, y: svg.circle(x, y + 4, 6, tone("yellow"), OUTLINE, 2)
                     + svg.path(f"M {x - 8},{y + 12} L {x - 10},{y + 70} L {x + 10},{y + 70} L {x + 8},{y + 12} Z",
                                tone("pink"), OUTLINE, 2.5))
    if n == 6:
        return _pair(lambda x, y: svg.path(f"M {x},{y} Q {x + 4},{y + 16} {x - 8},{y + 30} M {x},{y} Q {x + 10},{y + 18} {x + 10},{y + 32}",
                                           "none", tone("mint", 2), 3)
                     + svg.circle(x - 9, y + 38, 10, "#ff6b8a", OUTLINE, 2.5) + svg.circle(x + 11, y + 40, 10, "#ff6b8a", OUTLINE, 2.5))
    if n == 7:
        return _pair(lambda x, y: svg.path(f"M {x - 4},{y + 8} A 22 22 0 1 0 {x + 14},{y + 48} A 16 16 0 1 1 {x - 4},{y + 8} Z",
                                           tone("yellow"), OUTLINE, 2.5))
    if n == 8:
        return _pair(lambda x, y: svg.path(f"M {x},{y} L {x},{y + 16}", "none", OUTLINE, 3)
                     + svg.polygon([(x, y + 16), (x + 14, y + 34), (x, y + 56), (x - 14, y + 34)], tone("sky", 0), OUTLINE, 2.5)
                     + svg.sparkle(x - 3, y + 30, 5))
    if n == 9:
        return _pair(lambda x, y: _flower(x, y + 6, 15, "peach"))
    return _pair(lambda x, y: svg.circle(x, y + 4, 6, tone("lilac"), OUTLINE, 2) + svg.path(
        f"M {x - 14},{y + 14} Q {x},{y + 24} {x + 14},{y + 14}", "none", tone("yellow", 2), 3)
                 + "".join(svg.circle(x + dx, y + 28 + dy, 6, tone(h), OUTLINE, 2)
                           for dx, dy, h in ((-14, 0, "pink"), (0, 12, "sky"), (14, 0, "mint"))))


for n in range(1, 11):
    pack.picture(f"{Z}erhuan{n}.png", piece_picture("erhuan", erhuan(n)))


# ---- necklaces round her neck ---------------------------------------------------------------------------------
def _chain(y_mid, hue, width=5, spread=34):
    return (svg.path(f"M -{spread},128 Q 0,{y_mid} {spread},128", "none", OUTLINE, width + 4)
            + svg.path(f"M -{spread},128 Q 0,{y_mid} {spread},128", "none", tone(hue), width))


def _beads(y_mid, hues, r=6, spread=36, count=9):
    out = ""
    for i in range(count):
        t = i / (count - 1)
        x = -spread + 2 * spread * t
        y = (1 - t) ** 2 * 128 + 2 * (1 - t) * t * y_mid + t ** 2 * 128
        out += svg.circle(x, y, r, tone(hues[i % len(hues)]), OUTLINE, 2)
    return out


def xianglian(n):
    if n == 1:
        return _beads(186, [WHITE], 6.5, 38, 11)
    if n == 2:
        return _chain(176, "yellow", 3) + svg.heart(0, 172, 26, "pink")
    if n == 3:
        return _chain(176, "yellow", 3) + svg.star(0, 174, 16, "yellow")
    if n == 4:
        return (svg.path("M -20,126 Q 0,134 20,126", "none", OUTLINE, 14) + svg.path("M -20,126 Q 0,134 20,126", "none",
                                                                                     tone("lilac"), 9)
                + svg.circle(0, 136, 8, tone("sky", 0), OUTLINE, 2.5))
    if n == 5:
        return _chain(180, "yellow", 4) + svg.circle(0, 182, 13, tone("yellow"), OUTLINE, 3) + svg.star(0, 182, 7, "yellow", outline=False)
    if n == 6:
        return "".join(_flower(x, 128 + 40 * (1 - (x / 60) ** 2), 13, h) for x, h in
                       ((-56, "pink"), (-28, "yellow"), (0, "peach"), (28, "mint"), (56, "lilac")))
    if n == 7:
        return _beads(184, ["pink", "yellow", "mint", "sky", "lilac"], 7, 40, 9)
    if n == 8:
        return (svg.path("M -20,126 Q 0,134 20,126", "none", OUTLINE, 14) + svg.path("M -20,126 Q 0,134 20,126", "none",
                                                                                     tone("pink"), 9)
                + svg.circle(0, 142, 10, tone("yellow"), OUTLINE, 3) + svg.path("M -6,146 L 6,146", "none", OUTLINE, 2))
    if n == 9:
        return _chain(170, "sky", 3) + svg.polygon([(0, 162), (12, 180), (0, 204), (-12, 180)], tone("sky", 0), OUTLINE, 3) + svg.sparkle(
            -3, 178, 5)
    return (_chain(166, "yellow", 3) + _chain(196, "yellow", 3, 40)
            + svg.path("M -8,196 A 13 13 0 1 0 8,214 A 10 10 0 1 1 -8,196 Z", tone("yellow"), OUTLINE, 2.5))


for n in range(1, 11):
    pack.picture(f"{Z}xianglian{n}.png", piece_picture("xianglian", xianglian(n)))


# ---- shoes on her feet: the left foot spans -60..-10, the right 10..60, soles at 470 --------------------------------
def _shoe_pair(hue, top=430, strap=None, deco=None, sole=None):
    out = ""
    defs, fill = grad(tone(hue, 0), tone(hue, 2), tone(hue, 1))
    for k in (-1, 1):
        d = (f"M {k * 50},{top} L {k * 10},{top} Q {k * 6},470 {k * 16},470 L {k * 62},470 "
             f"Q {k * 68},{(top + 470) / 2 + 8:g} {k * 50},{top} Z")
        out += svg.path(d, fill, OUTLINE, OW)
        if sole:
            out += svg.path(f"M {k * 12},466 L {k * 62},466", "none", sole, 6)
        if strap:
            out += svg.path(f"M {k * 14},444 L {k * 48},438", "none", strap, 5)
        if deco:
            out += deco(k * 36, 448)
    return defs + out


def xie(n):
    if n == 1:
        return _shoe_pair("lilac", strap=tone("lilac", 2))
    if n == 2:
        return _shoe_pair("pink", sole=WHITE, deco=lambda x, y: svg.path(f"M {x - 10},{y - 6} L {x + 10},{y - 6} M {x - 10},{y} L {x + 10},{y}",
                                                                         "none", WHITE, 3))
    if n == 3:
        return _shoe_pair("sky", top=392, deco=lambda x, y: svg.circle(x, y - 24, 6, WHITE, extra='opacity="0.8"'))
    if n == 4:
        return _shoe_pair("yellow", top=446, strap=tone("peach", 2), deco=lambda x, y: _flower(x, y - 6, 8, "peach", "yellow"))
    if n == 5:
        return _shoe_pair("mint", top=440, deco=lambda x, y: _bow(x, y - 6, 11, "pink"))
    if n == 6:
        return _shoe_pair("pink", top=434, sole=tone("plum"), deco=lambda x, y: svg.heart(x, y - 2, 14, "pink"))
    if n == 7:
        return _shoe_pair("cream", sole=tone("sky"), deco=lambda x, y: svg.star(x, y - 2, 9, "yellow"))
    if n == 8:
        return _shoe_pair("peach", top=388, deco=lambda x, y: svg.rect(x - 26, 384, 52, 16, 8, tone("cream", 0), OUTLINE, 3))
    if n == 9:
        return _shoe_pair("lilac", top=436, deco=lambda x, y: svg.sparkle(x - 6, y - 4, 7) + svg.sparkle(x + 10, y + 6, 5))
    return _shoe_pair("yellow", top=432, sole=tone("yellow", 2), deco=lambda x, y: svg.star(x, y - 2, 12, "yellow"))


for n in range(1, 11):
    pack.picture(f"{Z}xie{n}.png", piece_picture("xiezi", xie(n)))


# ---- the microphone in her right hand: the hand grips the handle, the head rises under her chin --------------
MIC_HUES = ["pink", "sky", "yellow", "mint", "lilac", "peach", "plum", "pink", "sky", "yellow"]


def microphone(n, stage=False):
    hue = MIC_HUES[n - 1]
    hx, hy = MIC_HAND
    head = (hx - 14, hy - 92)
    r = 24 if stage else 20
    handle_defs, handle = grad(tone(hue, 0), tone(hue, 2), tone(hue, 1))
    parts = [handle_defs]
    if stage:
        glow_defs, glow = svg.rgrad("#fff7c2", "#fff3c400", 0.5, 0.5)
        parts += [glow_defs, svg.circle(head[0], head[1], r + 22, glow)]
    parts.append(svg.path(f"M {hx + 4},{hy + 30} L {head[0]},{head[1] + r * 0.8:g}", "none", OUTLINE, 18))
    parts.append(svg.path(f"M {hx + 4},{hy + 30} L {head[0]},{head[1] + r * 0.8:g}", "none", handle, 11))
    parts.append(svg.path(f"M {hx + 4},{hy + 30} L {head[0]},{head[1] + r * 0.8:g}", "none", tone(hue, 1), 11))
    ball_defs, ball = svg.rgrad("#ffffff", "#c9c2d6", 0.35, 0.3)
    parts += [ball_defs, svg.circle(head[0], head[1], r, ball, OUTLINE, OW)]
    mesh = " ".join(f"M {head[0] - r + 6},{head[1] + d} L {head[0] + r - 6},{head[1] + d}" for d in (-8, 0, 8))
    parts.append(svg.path(mesh, "none", tone("plum", 0), 2))
    parts.append(svg.rect(head[0] - r * 0.6, head[1] + r * 0.6, r * 1.2, 9, 4, tone(hue, 2), OUTLINE, 2.5))
    deco = n % 4
    if deco == 1:
        parts.append(svg.star(hx - 2, hy - 24, 9, "yellow"))
    elif deco == 2:
        parts.append(svg.heart(hx - 2, hy - 24, 14, "pink"))
    elif deco == 3:
        parts.append(svg.sparkle(hx - 2, hy - 26, 8))
    if stage:
        parts += [svg.sparkle(head[0] + 30, head[1] - 22, 9), svg.sparkle(head[0] - 28, head[1] - 10, 6),
                  svg.path(f"M {hx + 4},{hy + 30} L {hx + 10},{hy + 48}", "none", tone("plum"), 6)]
    return "".join(parts)


for n in range(1, 11):
    pack.picture(f"{Z}maikefeng{n}.png", piece_picture("shouchi", microphone(n)))
    pack.picture(f"common/6/maikefeng{n}.png", piece_picture("shouchi", microphone(n, stage=True)))


# ---- dresses ------------------------------------------------------------------------------------------------------
# A dress: its hue, where the hem falls, how wide the skirt flares, and its pattern and trim.
DRESSES = {
    1: dict(hue="pink", hem=330, flare=118, pattern="heart"),
    2: dict(hue="sky", hem=318, flare=104, pattern="dots"),
    3: dict(hue="mint", hem=336, flare=110, pattern="flower"),
    4: dict(hue="yellow", hem=326, flare=124, pattern="stars"),
    5: dict(hue="lilac", hem=420, flare=140, pattern="sash"),
    6: dict(hue="peach", hem=332, flare=128, pattern="tiers"),
    7: dict(hue="sky", hem=322, flare=100, pattern="sailor"),
    8: dict(hue="pink", hem=324, flare=112, pattern="hearts", puff=True),
    9: dict(hue="pink", hem=300, flare=150, pattern="tutu"),
    10: dict(hue="lilac", hem=446, flare=164, pattern="gown"),
}


def _skirt(top, hem, flare, fill, extra_w=0):
    return (f"M -{52 + extra_w},{top} L {52 + extra_w},{top} C {flare * 0.7:g},{top + (hem - top) * 0.3:g} "
            f"{flare:g},{hem - (hem - top) * 0.3:g} {flare:g},{hem - 4} Q 0,{hem + 22} -{flare:g},{hem - 4} "
            f"C -{flare:g},{hem - (hem - top) * 0.3:g} -{flare * 0.7:g},{top + (hem - top) * 0.3:g} -{52 + extra_w},{top} Z")


def _puffs(hue):
    return "".join(svg.ellipse(k * 56, 146, 20, 16, tone(hue, 0), OUTLINE, OW) for k in (-1, 1))


def dress(n):
    p = DRESSES[n]
    hue, hem, flare, pattern = p["hue"], p["hem"], p["flare"], p["pattern"]
    defs, fill = grad(tone(hue, 0), tone(hue, 1))
    bodice = "M -46,134 Q 0,126 46,134 L 52,218 L -52,218 Z"
    parts = [defs]
    if pattern == "tutu":
        for i, h in enumerate(["lilac", "sky", "mint", "yellow", "pink"]):
            d2, f2 = grad(tone(h, 0), tone(h, 1))
            parts += [d2, svg.path(_skirt(212, hem - i * 12, flare - i * 16, f2), f2, OUTLINE, 3)]
    elif pattern == "tiers":
        for i, (y, w) in enumerate(((332, 128), (290, 104), (252, 82))):
            parts.append(svg.path(_skirt(212, y, w, fill), fill, OUTLINE, OW))
            parts.append(svg.path(" ".join(f"M {x:g},{y - 2} q 8,10 16,0" for x in range(-w + 8, w - 8, 16)),
                                  "none", WHITE, 4, 'opacity="0.8"'))
    else:
        parts.append(svg.path(_skirt(212, hem, flare, fill), fill, OUTLINE, OW))
    # The pattern over the skirt.
    if pattern == "dots":
        parts += [svg.circle(x, y, 7, WHITE, extra='opacity="0.85"') for x, y in
                  ((-50, 250), (0, 240), (50, 250), (-76, 290), (-26, 282), (26, 282), (76, 290), (-50, 314), (0, 318), (50, 314))]
    elif pattern == "stars":
        parts += [svg.star(x, y, 10, "cream") for x, y in ((-60, 262), (0, 250), (60, 262), (-30, 300), (34, 302))]
    elif pattern == "hearts":
        parts += [svg.heart(x, y, 16, "pink", outline=False) for x, y in ((-56, 262), (0, 252), (56, 262), (-30, 300), (30, 300))]
        parts.append(svg.path(" ".join(f"M {x:g},{hem - 2} q 12,14 24,0" for x in range(-108, 100, 24)), "none", WHITE, 5,
                              'opacity="0.8"'))
    elif pattern == "flower":
        parts += [_flower(-56, 290, 14, "pink"), _flower(40, 270, 11, "yellow"), _flower(70, 310, 9, "lilac")]
    elif pattern == "gown":
        parts += [svg.star(x, y, 9, "yellow") for x, y in ((-100, 400), (-40, 360), (20, 410), (80, 370), (-70, 300), (50, 300), (0, 260))]
        parts += [svg.sparkle(x, y, 7) for x, y in ((-120, 430), (110, 420), (-20, 320), (100, 330))]
    elif pattern == "sash":
        parts += [svg.sparkle(x, y, 8) for x, y in ((-80, 360), (60, 330), (-20, 400), (100, 396))]
    elif pattern == "heart":
        parts.append(svg.path(" ".join(f"M {x:g},{hem} q 14,16 28,0" for x in range(-112, 112, 28)), "none", WHITE, 5,
                              'opacity="0.8"'))
    parts.append(svg.path(bodice, fill, OUTLINE, OW))
    if p.get("puff"):
        parts.append(_puffs(hue))
    if pattern == "sailor":
        parts.append(svg.path("M -46,134 L 0,190 L 46,134 L 30,132 L 0,166 L -30,132 Z", WHITE, OUTLINE, 3))
        parts.append(_bow(0, 188, 18, "pink"))
    belt = {"sash": tone("pink"), "gown": tone("yellow")}.get(pattern, tone(hue, 2))
    parts.append(svg.path("M -52,214 L 52,214", "none", OUTLINE, 14))
    parts.append(svg.path("M -52,214 L 52,214", "none", belt, 8))
    if pattern in ("heart", "sash"):
        parts.append(svg.heart(0, 172, 30, "yellow") if pattern == "heart" else _bow(0, 214, 24, "pink"))
    if pattern == "gown":
        parts.append(svg.star(0, 170, 18, "yellow"))
    if pattern == "stars":
        parts.append(svg.star(0, 172, 16, "cream"))
    if pattern == "flower":
        parts.append(_flower(0, 172, 16, "pink"))
    return "".join(parts)


for n in range(1, 11):
    pack.picture(f"{Z}lianyi{n}.png", piece_picture("lianyiqun", dress(n)))


# ---- tops: from her shoulders to her hips, over the bottom's waistband ---------------------------------------------
TOPS = {
    1: dict(hue="yellow", deco="star"),
    2: dict(hue="pink", deco="stripes"),
    3: dict(hue="mint", deco="hood"),
    4: dict(hue="sky", deco="collar"),
    5: dict(hue="lilac", deco="heart", tank=True),
    6: dict(hue="peach", deco="knit"),
    7: dict(hue="cream", deco="sailor"),
    8: dict(hue="pink", deco="ruffle", tank=True),
    9: dict(hue="sky", deco="jacket"),
    10: dict(hue="yellow", deco="sparkle", tank=True),
}


def top(n):
    p = TOPS[n]
    hue, deco = p["hue"], p["deco"]
    defs, fill = grad(tone(hue, 0), tone(hue, 1))
    body_d = "M -48,134 Q 0,126 48,134 L 56,220 Q 62,258 58,282 Q 0,292 -58,282 Q -62,258 -56,220 Z"
    parts = [defs]
    if not p.get("tank"):
        parts.append(sleeves(fill))
    parts.append(svg.path(body_d, fill, OUTLINE, OW))
    if deco == "star":
        parts.append(svg.star(0, 200, 26, "pink"))
    elif deco == "stripes":
        parts += [svg.path(f"M -46,{y} Q 0,{y + 6} 46,{y}", "none", WHITE, 10) for y in (166, 196, 226, 256)]
    elif deco == "hood":
        parts += [svg.path("M -36,136 Q 0,176 36,136", "none", OUTLINE, 12), svg.path("M -36,136 Q 0,176 36,136", "none", tone(hue, 2), 6),
                  svg.rect(-30, 230, 60, 30, 10, tone(hue, 0), OUTLINE, 3),
                  svg.path("M -8,150 L -10,190 M 8,150 L 10,190", "none", WHITE, 4)]
    elif deco == "collar":
        parts += [svg.path("M -30,132 Q -20,160 0,150 Q 20,160 30,132 Z", WHITE, OUTLINE, 3)]
        parts += [svg.circle(0, y, 4, WHITE, OUTLINE, 2) for y in (180, 212, 244)]
    elif deco == "heart":
        parts.append(svg.heart(0, 210, 34, "pink"))
    elif deco == "knit":
        parts += [svg.path(f"M {x},150 L {x},276", "none", tone(hue, 2), 3, 'opacity="0.6"') for x in (-36, -12, 12, 36)]
        parts.append(svg.path("M -56,270 Q 0,280 56,270", "none", tone(hue, 2), 10))
    elif deco == "sailor":
        parts += [svg.path("M -46,134 L 0,190 L 46,134 L 30,132 L 0,166 L -30,132 Z", tone("sky"), OUTLINE, 3),
                  _bow(0, 190, 16, "pink"), svg.path("M -56,266 Q 0,276 56,266", "none", tone("sky"), 8)]
    elif deco == "ruffle":
        parts += [svg.path(" ".join(f"M {x:g},{y} q 8,10 16,0" for x in range(-44, 44, 16)), "none", WHITE, 4) for y in (160, 200, 240)]
    elif deco == "jacket":
        parts += [svg.path("M -20,136 L -14,282 L 14,282 L 20,136 Z", WHITE, OUTLINE, 3),
                  svg.path("M -20,136 L -36,180 L -14,200 M 20,136 L 36,180 L 14,200", "none", OUTLINE, 3),
                  svg.circle(-30, 240, 4, tone("yellow"), OUTLINE, 2), svg.circle(30, 240, 4, tone("yellow"), OUTLINE, 2)]
    elif deco == "sparkle":
        parts += [svg.sparkle(x, y, r) for x, y, r in ((-24, 180, 10), (20, 220, 12), (-14, 252, 7), (30, 170, 7))]
    return "".join(parts)


for n in range(1, 11):
    pack.picture(f"{Z}shangyi{n}.png", piece_picture("shangyi", top(n)))


# ---- bottoms: from the waistband at 262 down ------------------------------------------------------------------------
BOTTOMS = {
    1: dict(hue="pink", kind="pleats", hem=340),
    2: dict(hue="sky", kind="trousers", hem=448),
    3: dict(hue="lilac", kind="tutu", hem=326),
    4: dict(hue="mint", kind="shorts", hem=312),
    5: dict(hue="yellow", kind="skirt", hem=420),
    6: dict(hue="plum", kind="leggings", hem=450),
    7: dict(hue="peach", kind="ruffle", hem=336),
    8: dict(hue="sky", kind="denim", hem=326),
    9: dict(hue="pink", kind="stripes", hem=448),
    10: dict(hue="lilac", kind="balloon", hem=322),
}


def bottom(n):
    p = BOTTOMS[n]
    hue, kind, hem = p["hue"], p["kind"], p["hem"]
    defs, fill = grad(tone(hue, 0), tone(hue, 1))
    parts = [defs]
    if kind in ("trousers", "leggings", "stripes", "shorts"):
        w = 24 if kind == "leggings" else 30
        legs = "".join(svg.path(f"M {k * 56},262 L {k * (30 + w):g},{hem} L {k * 4:g},{hem} L 0,300 Z" if k > 0 else
                                f"M -56,262 L -{30 + w},{hem} L -4,{hem} L 0,300 Z", fill, OUTLINE, OW) for k in (-1, 1))
        parts.append(svg.path("M -56,262 L 56,262 L 58,300 L -58,300 Z", fill, OUTLINE, OW))
        parts.append(legs)
        if kind == "stripes":
            parts += [svg.path(f"M -{50 - i * 2},{y} L -8,{y} M 8,{y} L {50 - i * 2},{y}", "none", WHITE, 6)
                      for i, y in enumerate(range(300, 440, 28))]
        if kind == "trousers":
            parts.append(svg.path("M -2,272 L 0,300", "none", OUTLINE, 3))
    else:
        flare = {"pleats": 100, "tutu": 128, "skirt": 104, "ruffle": 112, "denim": 84, "balloon": 104}[kind]
        parts.append(svg.path(f"M -56,262 L 56,262 C {flare * 0.8:g},{262 + (hem - 262) * 0.3:g} {flare},{hem - 20} {flare},{hem - 4} "
                              f"Q 0,{hem + 14} -{flare},{hem - 4} C -{flare},{hem - 20} -{flare * 0.8:g},{262 + (hem - 262) * 0.3:g} -56,262 Z",
                              fill, OUTLINE, OW))
        if kind == "pleats":
            parts += [svg.path(f"M {x * 0.5:g},270 L {x},{hem}", "none", tone(hue, 2), 3) for x in (-70, -36, 0, 36, 70)]
        elif kind == "tutu":
            parts.append(svg.path(" ".join(f"M {x:g},{hem - 4} l 10,-16 l 10,16" for x in range(-120, 118, 20)), "none", WHITE, 4))
        elif kind == "ruffle":
            parts += [svg.path(" ".join(f"M {x:g},{y} q 8,10 16,0" for x in range(-int(60 + (y - 262) * 0.6), int(60 + (y - 262) * 0.6), 16)),
                               "none", WHITE, 4) for y in (290, 320)]
        elif kind == "denim":
            parts += [svg.path("M 0,266 L 0,322", "none", tone(hue, 2), 3),
                      svg.path("M -40,290 L -20,290 L -20,306 L -40,306 Z", "none", tone("yellow", 2), 2)]
        elif kind == "balloon":
            parts += [svg.star(x, y, 9, "yellow") for x, y in ((-60, 300), (0, 290), (60, 300), (-30, 310), (30, 312))]
        elif kind == "skirt":
            parts += [_flower(x, y, 11, "pink") for x, y in ((-60, 390), (0, 400), (60, 390))]
    parts.append(svg.path("M -56,264 L 56,264", "none", OUTLINE, 14))
    parts.append(svg.path("M -56,264 L 56,264", "none", tone(hue, 2), 8))
    return "".join(parts)


for n in range(1, 11):
    pack.picture(f"{Z}xiayi{n}.png", piece_picture("xiayi", bottom(n)))


# ---- icons ----------------------------------------------------------------------------------------------------------
# An item's icon is the item itself on a round candy tile; the crop says what part of the figure
# to show (one earring, not her whole head).
ICON = 108
KINDS = {   # kind button name: (icon prefix, tile hue, crop box, drawing of item n)
    "toufa": ("toufa_ui", "peach", (-190, -190, 190, 300),
              lambda n: (hair_back(n) if n in LONG else "") + girl.face() + girl.eyes() + girl.mouth() + hair_front(n)),
    "lianyiqun": ("lianyi_ui", "pink", (-156, 110, 156, 450), dress),
    "xiezi": ("xie_ui", "sky", (-74, 384, 74, 478), xie),
    "toushi": ("toushi_ui", "lilac", (-150, -218, 150, -60), toushi),
    "erhuan": ("erhuan_ui", "mint", (60, 0, 136, 110), erhuan),
    "xianglian": ("xianglian_ui", "yellow", (-74, 100, 74, 232), xianglian),
    "shouchi": ("maikefeng_ui", "lilac", (-20, 80, 90, 260), microphone),
    "shangyi": ("shangyi_ui", "mint", (-100, 110, 100, 300), top),
    "xiayi": ("xiayi_ui", "sky", (-150, 250, 150, 462), bottom),
}


def _tile(size, hue):
    c = size / 2
    defs, fill = svg.rgrad(tone("cream", 0), tone(hue, 0), 0.4, 0.35)
    return (defs + svg.circle(c, c + 3, c - 5, tone(hue, 2), OUTLINE, OW) + svg.circle(c, c, c - 5, fill, OUTLINE, OW)
            + svg.circle(c, c, c - 11, "none", WHITE, 3, 'opacity="0.8"'))


def fitted(crop, drawing, size, room):
    x0, y0, x1, y1 = crop
    k = room / max(x1 - x0, y1 - y0)
    return at(size / 2 - (x0 + x1) / 2 * k, size / 2 - (y0 + y1) / 2 * k, drawing, scale=k)


# Small ornaments sit in different places on her head; their icons look at each one closely.
ORNAMENT_CROPS = {1: (34, -146, 114, -66), 2: (-130, -170, -20, -66), 7: (-118, -150, 118, -80),
                  8: (34, -152, 126, -80), 9: (10, -226, 100, -136)}


def icon_crop(kind, n, crop):
    return ORNAMENT_CROPS.get(n, crop) if kind == "toushi" else crop


for kind, (prefix, hue, crop, draw) in KINDS.items():
    for n in range(1, 11):
        pack.picture(f"{U}{prefix}{n}.png", doc(ICON, ICON, _tile(ICON, hue),
                                                fitted(icon_crop(kind, n, crop), draw(n), ICON, ICON * 0.76),
                                                svg.ellipse(34, 26, 16, 7, WHITE, extra='opacity="0.6"')))

# The kind buttons: a round candy medallion showing an item of the kind, looked at closely.
BUTTON = 84
BUTTON_ITEMS = {"toushi": (3, (-64, -190, 64, -96)), "erhuan": (4, (64, 20, 132, 88)),
                "xianglian": (2, (-44, 120, 44, 200))}
for kind, (prefix, hue, crop, draw) in KINDS.items():
    n, close = BUTTON_ITEMS.get(kind, (1, crop))
    pack.picture(f"{U}btn_{kind}.png", doc(BUTTON, BUTTON + 6, svg.badge(BUTTON / 2, BUTTON / 2, BUTTON / 2 - 4, hue),
                                           fitted(close, draw(n), BUTTON, BUTTON * 0.62)))
RAIL_W, RAIL_H = 104, 86 * 8 + 104
pack.picture(U + "tool_bg.png", doc(RAIL_W, RAIL_H, svg.rect(4, 10, RAIL_W - 8, RAIL_H - 12, 48, tone("peach", 2), OUTLINE, OW),
                                    svg.rect(4, 4, RAIL_W - 8, RAIL_H - 12, 48, tone("cream", 0), OUTLINE, OW),
                                    svg.rect(12, 12, RAIL_W - 24, RAIL_H - 28, 40, "none", tone("peach", 0), 4)))

# The list panel: a tall cream card with a peach rim, open to the right edge of the screen.
LIST_W, LIST_H = 150, 820
pack.picture(U + "list_bg.png", doc(LIST_W + 40, LIST_H, svg.rect(6, 10, LIST_W + 60, LIST_H - 16, 44, tone("peach", 2), OUTLINE, OW),
                                    svg.rect(6, 4, LIST_W + 60, LIST_H - 16, 44, tone("peach"), OUTLINE, OW),
                                    svg.rect(18, 18, LIST_W + 40, LIST_H - 44, 32, tone("cream", 0), OUTLINE, 3),
                                    svg.sparkle(30, 30, 8), svg.sparkle(34, LIST_H - 34, 6)))


# ---- the dressing room -----------------------------------------------------------------------------------------------
def dressing_room():
    wall_defs, wall = grad("#ffe4f1", "#fff3e6")
    floor_defs, floor = grad("#f3c9a8", "#e8a98a")
    parts = [wall_defs, floor_defs, svg.rect(0, 0, 680, 1024, 0, wall)]
    # Soft wallpaper stripes and hearts, reaching every edge.
    for x in range(-20, 700, 60):
        parts.append(svg.rect(x, 0, 26, 800, 0, "#ffffff", extra='opacity="0.35"'))
    for i, (x, y) in enumerate(((70, 140), (610, 200), (120, 560), (580, 600), (340, 70))):
        parts.append(svg.heart(x, y, 26, "pink", outline=False))
    # A curtained window high up, a mirror with its bulbs behind her, rails of clothes at the sides.
    parts += [svg.rect(170, 40, 340, 150, 40, tone("sky", 0), OUTLINE, OW), svg.cloud(270, 110, 90, WHITE, 0.9),
              svg.cloud(420, 90, 70, WHITE, 0.8)]
    for k, x in ((-1, 170), (1, 510)):
        parts.append(svg.path(f"M {x},30 Q {x - k * 60},110 {x - k * 20},210 L {x + k * 10},210 L {x + k * 10},30 Z",
                              tone("pink"), OUTLINE, OW))
    mirror_defs, glass = svg.rgrad("#ffffff", tone("lilac", 0), 0.35, 0.3)
    parts += [mirror_defs, svg.rect(150, 240, 380, 560, 190, tone("yellow"), OUTLINE, OW),
              svg.rect(172, 262, 336, 516, 168, glass, OUTLINE, 3),
              svg.path("M 230,340 Q 260,300 300,290", "none", WHITE, 12, 'opacity="0.7"')]
    for i in range(9):
        a = math.radians(180 + i * 22.5)
        parts.append(svg.circle(340 + 200 * math.cos(a), 430 + 200 * math.sin(a) * 1.0, 12, "#fff7c2", OUTLINE, 3))
    for x0 in (-30, 600):
        parts.append(svg.rect(x0, 300, 110, 10, 5, tone("plum", 0), OUTLINE, 3))
        for j, h in enumerate(("sky", "mint", "yellow")):
            cx = x0 + 22 + j * 34
            parts.append(svg.path(f"M {cx},310 L {cx - 18},340 L {cx - 22},430 L {cx + 22},430 L {cx + 18},340 Z",
                                  tone(h), OUTLINE, 3))
    parts += [svg.rect(-10, 800, 700, 240, 0, floor, OUTLINE, OW),
              svg.ellipse(340, 900, 300, 80, tone("lilac", 0), OUTLINE, OW),
              svg.ellipse(340, 900, 260, 60, "none", WHITE, 5, 'opacity="0.7"')]
    parts += [svg.sparkle(90, 360, 12), svg.sparkle(600, 470, 10), svg.sparkle(520, 860, 9)]
    return doc(680, 1024, *parts)


pack.picture("common/5/bj.png", dressing_room())
pack.picture("common/5/xing.png", doc(60, 60, svg.sparkle(30, 30, 28, WHITE, 0.95), svg.sparkle(30, 30, 14, tone("yellow", 0))))
