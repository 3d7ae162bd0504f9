"""Pictures of the training step: the bright gym, the mat, the progress bar, the dots of the hints
and the girl in her training clothes in every pose her four exercises pass through."""

import math

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE, SKIN

from _training_geometry import FEET, HEIGHT, FRAME_X, FRAME_TOP, FRAME_W, FRAME_H, DOT

C = "common/2/"

# ---- the gym -----------------------------------------------------------------------------------
# Covered to the window: the wall bars, windows and floor reach the edges, the middle stays calm
# for the dots.


def gym():
    wall_defs, wall = svg.vgrad("#e9fbf3", "#fff4e0")
    floor_defs, floor = svg.vgrad("#f6c98f", "#e8a968")
    parts = [wall_defs, floor_defs, svg.rect(0, 0, 680, 1024, 0, wall)]
    # Tall windows full of sky, each with its cloud.
    for x in (60, 270, 480):
        sky_defs, sky = svg.vgrad("#bfe6ff", "#ffe4f1")
        parts += [sky_defs, svg.rect(x, 120, 140, 330, 60, sky, OUTLINE, svg.OUTLINE_W),
                  svg.cloud(x + 70, 260, 90, WHITE, 0.9),
                  svg.path(f"M {x + 70},124 L {x + 70},448 M {x + 4},300 L {x + 136},300", "none", WHITE, 8),
                  svg.rect(x, 120, 140, 330, 60, "none", OUTLINE, svg.OUTLINE_W)]
    # Wall bars at both sides, the gym's own furniture.
    for x0 in (-40, 620):
        parts.append(svg.rect(x0, 80, 14, 700, 7, tone("peach", 2), OUTLINE, 3))
        parts.append(svg.rect(x0 + 86, 80, 14, 700, 7, tone("peach", 2), OUTLINE, 3))
        for y in range(120, 760, 56):
            parts.append(svg.rect(x0 + 6, y, 88, 12, 6, tone("peach", 1), OUTLINE, 3))
    # A bunting of little flags in the five hues across the top.
    hues = ["pink", "mint", "yellow", "sky", "lilac"]
    parts.append(svg.bunting(60, 70, hues))
    # The wooden floor with its boards and a painted court line.
    parts += [svg.rect(-10, 760, 700, 280, 0, floor, OUTLINE, svg.OUTLINE_W)]
    for y in (820, 890, 970):
        parts.append(svg.path(f"M -10,{y} L 690,{y}", "none", tone("peach", 2), 3, 'opacity="0.5"'))
    parts.append(svg.ellipse(340, 900, 300, 70, "none", WHITE, 6, 'opacity="0.7"'))
    # A ball and dumbbells resting by the wall.
    parts += [svg.circle(600, 760, 36, tone("pink"), OUTLINE, svg.OUTLINE_W),
              svg.path("M 566,750 Q 600,726 634,750", "none", WHITE, 6, 'opacity="0.7"'),
              svg.rect(34, 770, 70, 14, 7, tone("lilac", 2), OUTLINE, 3),
              svg.circle(34, 777, 18, tone("lilac"), OUTLINE, 3), svg.circle(104, 777, 18, tone("lilac"), OUTLINE, 3)]
    parts += [svg.sparkle(150, 520, 12, WHITE, 0.9), svg.sparkle(540, 560, 10, WHITE, 0.9),
              svg.sparkle(420, 90, 9, WHITE, 0.8)]
    return doc(680, 1024, *parts)


pack.picture(C + "bj.png", gym())

# The mat under her, in the screen layout so that it stays under her feet on every window.
pack.picture(C + "dian.png", doc(560, 130,
                                 svg.ellipse(280, 92, 270, 34, "#000000", extra='opacity="0.12"'),
                                 svg.rect(20, 30, 520, 74, 34, tone("pink", 2), OUTLINE, svg.OUTLINE_W),
                                 svg.rect(20, 18, 520, 74, 34, tone("pink"), OUTLINE, svg.OUTLINE_W),
                                 svg.path("M 60,40 L 500,40", "none", WHITE, 6, 'opacity="0.6"'),
                                 svg.path("M 190,22 L 190,88 M 370,22 L 370,88", "none", tone("pink", 2), 3)))

# ---- the progress bar --------------------------------------------------------------------------
BAR_W, BAR_H = 340, 44
pack.picture(C + "jindu_di.png", doc(BAR_W + 24, BAR_H + 24,
                                     svg.rect(4, 8, BAR_W + 16, BAR_H + 14, 29, tone("mint", 2)),
                                     svg.rect(4, 4, BAR_W + 16, BAR_H + 12, 28, tone("cream"), OUTLINE, svg.OUTLINE_W)))
_bar_defs, _bar = svg.vgrad(tone("mint", 0), tone("mint", 2), tone("mint", 1))
pack.picture(C + "jindu_pro.png", doc(BAR_W, BAR_H, _bar_defs, svg.rect(2, 2, BAR_W - 4, BAR_H - 4, 20, _bar, OUTLINE, 3),
                                      svg.rect(14, 8, BAR_W - 28, 8, 4, WHITE, extra='opacity="0.6"')))
pack.picture(C + "jindu_star.png", doc(84, 84, svg.star(42, 44, 38, "yellow", -8), svg.sparkle(62, 20, 8)))

# ---- the dots of the hints ----------------------------------------------------------------------
# A lit dot is a glossy mint candy with a star; the ring over it is always there, so the path shows
# before it is traced, and frames the candy once it is lit.
_d = DOT / 2
_dot_defs, _dot = svg.rgrad(tone("mint", 0), tone("mint", 2), 0.38, 0.32)
pack.picture(C + "dot.png", doc(DOT, DOT, _dot_defs, svg.circle(_d, _d, _d - 4, _dot, OUTLINE, svg.OUTLINE_W),
                                svg.star(_d, _d + 1, _d * 0.5, "yellow"),
                                svg.ellipse(_d - 9, _d - 12, 9, 5, WHITE, extra='opacity="0.7"')))
pack.picture(C + "dot_ring.png", doc(DOT, DOT, svg.circle(_d, _d, _d - 5, WHITE, None, 0, 'opacity="0.6"'),
                                     svg.circle(_d, _d, _d - 5, "none", tone("mint", 2), 5, 'stroke-dasharray="8 7"'),
                                     svg.circle(_d, _d, 8, tone("mint", 2), extra='opacity="0.85"'),
                                     svg.ellipse(_d - 9, _d - 12, 7, 4, WHITE, extra='opacity="0.8"')))

# ---- the girl in training clothes -----------------------------------------------------------------
# A pose is the hip point and the directions of her body parts. Directions are degrees in picture
# space: 0 points down, 90 to the right, 180 up. Lengths are at scale 1 of the girl's drawing.
S = HEIGHT / girl.FIGURE_HEIGHT
TORSO, NECK = 100, 130            # hip to shoulders, shoulders to the centre of her face
THIGH, SHIN = 122, 104
UPPER_ARM, FOREARM = 84, 78
TOP = "mint"                      # her training top
LEGGINGS = "lilac"
LOOK = girl.Look(clip="yellow")


def _dir(angle, length):
    a = math.radians(angle)
    return math.sin(a) * length * S, math.cos(a) * length * S


def _limb(x, y, angles, lengths, colour, width):
    points = [(x, y)]
    for angle, length in zip(angles, lengths):
        dx, dy = _dir(angle, length)
        x, y = x + dx, y + dy
        points.append((x, y))
    d = "M " + " L ".join(f"{px:.1f},{py:.1f}" for px, py in points)
    w = width * S
    return (svg.path(d, "none", OUTLINE, w + 8,)
            + svg.path(d, "none", colour, w,), points[-1])


def _arm(x, y, upper, fore):
    drawing, (hx, hy) = _limb(x, y, (upper, fore), (UPPER_ARM, FOREARM), SKIN[1], 22)
    return drawing + svg.circle(hx, hy, 14 * S, SKIN[1], OUTLINE, 3)


def _leg(x, y, thigh, shin, toe):
    drawing, (fx, fy) = _limb(x, y, (thigh, shin), (THIGH, SHIN), tone(LEGGINGS, 1), 30)
    # The sneaker points along the foot's direction, toe first.
    tx, ty = _dir(toe, 34)
    shoe = svg.path(f"M {fx:.1f},{fy:.1f} L {fx + tx:.1f},{fy + ty:.1f}", "none", OUTLINE, 30 * S + 8)
    shoe += svg.path(f"M {fx:.1f},{fy:.1f} L {fx + tx:.1f},{fy + ty:.1f}", "none", WHITE, 30 * S)
    shoe += svg.circle(fx + tx * 0.6, fy + ty * 0.6, 6 * S, tone("pink", 2))
    return drawing + shoe


def pose(hip, torso=180, head=0, arms=((0, 0), (0, 0)), legs=((0, 0, 90), (0, 0, 90)), wide=0.0):
    """The girl at hip (picture space); arms and legs are (back, front); wide is how far her
    shoulders and hips spread sideways (1 from the front, 0 from the side)."""
    hx, hy = hip
    sx, sy = _dir(torso, TORSO)
    shoulder = (hx + sx, hy + sy)
    # Across her body: perpendicular to the torso, for the front view's two shoulders and hips.
    px, py = _dir(torso + 90, 1)
    spread_s, spread_h = 44 * wide, 26 * wide
    nx, ny = _dir(torso + head, NECK)
    face = (shoulder[0] + nx, shoulder[1] + ny)

    def side(k, spread, base):
        return base[0] + px * spread * k, base[1] + py * spread * k

    back_arm = _arm(*side(-1, spread_s, shoulder), *arms[0])
    front_arm = _arm(*side(1, spread_s, shoulder), *arms[1])
    back_leg = _leg(*side(-1, spread_h, hip), *legs[0])
    front_leg = _leg(*side(1, spread_h, hip), *legs[1])
    # The body: a soft capsule of the top over the leggings' waist.
    body_w = (66 + 40 * wide) * S
    waist = (hx + sx * 0.22, hy + sy * 0.22)
    chest = (hx + sx * 0.82, hy + sy * 0.82)
    body = (svg.path(f"M {hx:.1f},{hy:.1f} L {waist[0]:.1f},{waist[1]:.1f}", "none", OUTLINE, body_w + 8)
            + svg.path(f"M {hx:.1f},{hy:.1f} L {waist[0]:.1f},{waist[1]:.1f}", "none", tone(LEGGINGS, 1), body_w)
            + svg.path(f"M {waist[0]:.1f},{waist[1]:.1f} L {chest[0]:.1f},{chest[1]:.1f}", "none", OUTLINE,
                       body_w + 8)
            + svg.path(f"M {waist[0]:.1f},{waist[1]:.1f} L {chest[0]:.1f},{chest[1]:.1f}", "none", tone(TOP, 1),
                       body_w)
            + svg.path(f"M {waist[0]:.1f},{waist[1]:.1f} L {chest[0]:.1f},{chest[1]:.1f}", "none", tone(TOP, 0),
                       body_w * 0.35, 'opacity="0.8"')
            + svg.star((waist[0] + chest[0]) / 2, (waist[1] + chest[1]) / 2, 16 * S, "yellow"))
    neck = svg.path(f"M {shoulder[0]:.1f},{shoulder[1]:.1f} L {shoulder[0] + nx * 0.3:.1f},{shoulder[1] + ny * 0.3:.1f}",
                    "none", SKIN[2], 30 * S)
    # Her head turns with her body; a pink sweatband keeps her hair back for the gym.
    turn = torso + head - 180
    head_drawing = at(face[0], face[1], girl.head(0, 0, S, LOOK),
                      svg.path(f"M {-100 * S:.1f},{-70 * S:.1f} Q 0,{-128 * S:.1f} {100 * S:.1f},{-70 * S:.1f}",
                               "none", OUTLINE, 26 * S + 6),
                      svg.path(f"M {-100 * S:.1f},{-70 * S:.1f} Q 0,{-128 * S:.1f} {100 * S:.1f},{-70 * S:.1f}",
                               "none", tone("pink"), 26 * S),
                      rotate=-turn)
    lowest = hy + 40
    shadow = svg.ellipse(hx, max(lowest, 1024 - FEET[1]) - 2, 120 * S, 14 * S, "#000000", extra='opacity="0.12"')
    # From the front both legs stand under her body; from the side the near leg passes over it.
    if wide > 0.5:
        return shadow + back_arm + back_leg + front_leg + neck + body + front_arm + head_drawing
    return shadow + back_arm + back_leg + neck + body + front_leg + front_arm + head_drawing


def frame(*parts):
    """A pose picture: the frame of the screen it is shown in, cut at FRAME."""
    return doc(FRAME_W, FRAME_H, at(-FRAME_X, -FRAME_TOP, *parts))


GROUND = 1024 - FEET[1]                   # her soles, picture space
STAND_HIP = GROUND - (THIGH + SHIN + 16) * S
LIE_Y = GROUND - 34 * S                   # her body's axis lying on the mat


def standing(arms=((350, 10), (10, 350)), wide=0.0, torso=180, head=0, legs=None, hip=None):
    legs = legs or ((2, 358, 90), (358, 2, 90))
    return pose(hip or (FEET[0], STAND_HIP), torso, head, arms, legs, wide)


def lerp(a, b, t):
    if isinstance(a, (tuple, list)):
        return type(a)(lerp(x, y, t) for x, y in zip(a, b))
    return a + (b - a) * t


# Key poses as the keyword arguments of pose(), each a moment of one exercise.
FRONT = dict(hip=(FEET[0], STAND_HIP), torso=180, head=0, arms=((20, 12), (340, 348)),
             legs=((6, 2, 60), (354, 358, 300)), wide=1.0)
SIDE = dict(hip=(FEET[0], STAND_HIP), torso=180, head=0, arms=((8, 358), (352, 6)),
            legs=((4, 0, 90), (356, 0, 90)), wide=0.0)
BEND_HALF = dict(hip=(FEET[0] - 90, STAND_HIP), torso=128, head=-5, arms=((40, 30), (30, 20)),
                 legs=((6, 0, 90), (0, 356, 90)), wide=0.0)
BEND_FULL = dict(hip=(FEET[0] - 115, STAND_HIP), torso=84, head=14, arms=((12, 4), (2, 356)),
                 legs=((12, 2, 90), (2, 356, 90)), wide=0.0)
BEND_BOB = dict(BEND_FULL, torso=78, head=18, arms=((8, 0), (358, 352)))
KNEEL = dict(hip=(FEET[0] - 40, GROUND - (THIGH + 20) * S), torso=160, head=0, arms=((30, 20), (20, 10)),
             legs=((2, 270, 180), (358, 272, 180)), wide=0.0)
PRONE = dict(hip=(FEET[0], LIE_Y), torso=92, head=72, arms=((120, 60), (110, 40)),
             legs=((268, 272, 180), (272, 270, 180)), wide=0.0)
CRAWL_A = dict(hip=(FEET[0] - 60, GROUND - (THIGH + 16) * S), torso=104, head=40, arms=((350, 0), (12, 4)),
               legs=((350, 272, 180), (10, 268, 180)), wide=0.0)
CRAWL_B = dict(CRAWL_A, hip=(FEET[0] - 48, GROUND - (THIGH + 16) * S), arms=((12, 4), (350, 0)),
               legs=((10, 268, 180), (350, 272, 180)))
ARMS_UP = dict(SIDE, arms=((175, 185), (185, 175)))
ARCH_HALF = dict(ARMS_UP, hip=(FEET[0] + 70, STAND_HIP), torso=200, head=25, arms=((215, 225), (225, 215)),
                 legs=((358, 6, 90), (350, 6, 90)))
ARCH_FULL = dict(ARMS_UP, hip=(FEET[0] + 110, STAND_HIP + 10), torso=206, head=25, arms=((262, 280), (272, 290)),
                 legs=((352, 12, 90), (344, 12, 90)))
LEG_HALF = dict(SIDE, arms=((100, 96), (80, 84)), legs=((2, 358, 90), (45, 30, 110)))
LEG_UP = dict(SIDE, arms=((100, 96), (80, 84)), legs=((2, 358, 90), (88, 80, 150)))

POSES = {
    "front": FRONT, "side": SIDE,
    "bend1": BEND_HALF, "bend2": BEND_FULL, "bend3": BEND_BOB,
    "kneel": KNEEL, "prone": PRONE, "crawl1": CRAWL_A, "crawl2": CRAWL_B,
    "armsup": ARMS_UP, "arch1": ARCH_HALF, "arch2": ARCH_FULL,
    "leg1": LEG_HALF, "leg2": LEG_UP,
}
for name, keys in POSES.items():
    pack.picture(f"{C}girl_{name}.png", frame(pose(**keys)))
