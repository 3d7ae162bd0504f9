"""Pictures of the side services: the video lock badge and its panels, the trophies, the photo
preview, and the promotion panels with their app slots."""

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE

from _side_geometry import SLOT, TROPHIES, CUP, ROW, ROW_BOARD, pill_icon

C = "common/"


def sky(w, h, top, bottom):
    defs, fill = svg.vgrad(top, bottom)
    return defs + svg.rect(0, 0, w, h, 0, fill)


def twinkles(w, h, n, seed, top=0.0):
    import random
    rnd = random.Random(seed)
    return "".join(svg.sparkle(rnd.uniform(20, w - 20), rnd.uniform(h * top + 20, h - 20), rnd.uniform(5, 13),
                               WHITE, rnd.uniform(0.45, 0.9)) for _ in range(n))


# ---- small icons of these panels, in the 100-unit box of svg.icon ------------------------------
def padlock():
    return (svg.path("M -18,-8 L -18,-26 Q -18,-44 0,-44 Q 18,-44 18,-26 L 18,-8", "none", OUTLINE, 16)
            + svg.path("M -18,-8 L -18,-26 Q -18,-44 0,-44 Q 18,-44 18,-26 L 18,-8", "none", tone("cream", 0), 7)
            + svg.rect(-32, -12, 64, 54, 12, tone("yellow"), OUTLINE, 6)
            + svg.rect(-26, -6, 52, 16, 8, tone("yellow", 0), extra='opacity="0.8"')
            + svg.circle(0, 14, 7, OUTLINE) + svg.rect(-3, 14, 6, 14, 3, OUTLINE))


def play_triangle(fill=WHITE):
    return svg.polygon([(-16, -22), (-16, 22), (22, 0)], fill, OUTLINE, 5)


def envelope():
    return (svg.rect(-38, -26, 76, 54, 8, WHITE, OUTLINE, 6)
            + svg.path("M -34,-22 L 0,6 L 34,-22", "none", OUTLINE, 6)
            + svg.heart(0, 14, 16, "pink", outline=False))


def gallery():
    return (svg.rect(-38, -30, 76, 62, 10, WHITE, OUTLINE, 6)
            + svg.path("M -30,24 L -10,0 L 4,14 L 14,4 L 30,24 Z", tone("mint"), OUTLINE, 4)
            + svg.circle(14, -12, 8, tone("yellow"), OUTLINE, 3))


def door():
    return (svg.rect(-26, -38, 44, 76, 6, tone("peach", 0), OUTLINE, 6)
            + svg.circle(8, 2, 5, OUTLINE)
            + svg.path("M 14,0 L 42,0 M 30,-12 L 42,0 L 30,12", "none", OUTLINE, 12)
            + svg.path("M 14,0 L 42,0 M 30,-12 L 42,0 L 30,12", "none", WHITE, 5))


def round_button(path, size, hue, body):
    pack.picture(C + path, doc(size, size, svg.candy_button(size / 2, size / 2, size - 6, size - 6, hue,
                                                           icon=at(size / 2, size / 2 - 3, body,
                                                                   scale=size / 170))))


def pill_button(path, w, h, hue, body):
    """A pill, and its icon as a picture of its own (pill_icon): the layout stands the icon at the
    pill's left with its label in the room beside it (side_layouts.pill), and a right-to-left
    language puts the icon at the right."""
    pack.picture(C + path, doc(w, h, svg.candy_button(w / 2, h / 2, w - 8, h - 8, hue)))
    pack.picture(C + pill_icon(path), doc(h, h, at(h / 2, h / 2, body, scale=h / 150)))


# ---- the video lock ----------------------------------------------------------------------------
# The badge sits on list icons of about 100 units: small enough to leave the item in view.
pack.picture(C + "lock_ad.png", doc(
    60, 60, at(28, 30, padlock(), scale=0.5),
    svg.circle(46, 46, 12, tone("pink", 2), OUTLINE, 3), at(47, 46, play_triangle(), scale=0.32)))

# Eight dots of growing size and warmth in a ring: it turns, so it reads as "wait a moment".
_dots = []
for i in range(8):
    import math
    a = math.radians(i * 45 - 90)
    hue = ["sky", "sky", "lilac", "lilac", "pink", "pink", "yellow", "yellow"][i]
    _dots.append(svg.circle(80 + 56 * math.cos(a), 80 + 56 * math.sin(a), 6 + i * 1.6, tone(hue), OUTLINE, 3))
pack.picture(C + "ministore/video_loading.png", doc(160, 160, *_dots, svg.star(80, 80, 22, "yellow")))

pack.picture(C + "ministore/videofail_bg.png", doc(
    520, 460, svg.panel(10, 40, 500, 410, "sky"),
    # a little television with a sleepy face: no video is ready yet
    at(260, 70, svg.rect(-70, -34, 140, 100, 20, tone("lilac", 0), OUTLINE, 5),
       svg.rect(-56, -22, 112, 76, 12, tone("sky", 0), OUTLINE, 4),
       svg.path("M -30,10 Q -20,2 -10,10 M 10,10 Q 20,2 30,10", "none", OUTLINE, 4),
       svg.path("M -10,32 Q 0,26 10,32", "none", OUTLINE, 4),
       svg.path("M -30,-34 L -44,-58 M 30,-34 L 44,-58", "none", OUTLINE, 5),
       svg.text(64, -48, "z", 26, tone("sky", 2), None), svg.text(84, -66, "z", 20, tone("sky", 2), None))))
round_button("ministore/ok.png", 120, "mint",
             svg.path("M -30,0 L -8,24 L 32,-24", "none", OUTLINE, 20)
             + svg.path("M -30,0 L -8,24 L 32,-24", "none", WHITE, 10))


# ---- trophies ----------------------------------------------------------------------------------
def cup(hue, emblem, grey=False):
    """A trophy cup drawn in a CUP-sized box, its base on the box's bottom."""
    w, h = CUP
    cx = w / 2
    if grey:
        body, deep, light, line = "#d9cfe0", "#c2b6cc", "#e9e3ee", "#b3a5bf"
    else:
        body, deep, light, line = tone(hue, 1), tone(hue, 2), tone(hue, 0), OUTLINE
    defs, fill = svg.vgrad(light, deep, body)
    parts = [defs,
             svg.path(f"M {cx - 44},{40} Q {cx - 74},{40} {cx - 70},{70} Q {cx - 66},{96} {cx - 36},{100}",
                      "none", line, 9),
             svg.path(f"M {cx + 44},{40} Q {cx + 74},{40} {cx + 70},{70} Q {cx + 66},{96} {cx + 36},{100}",
                      "none", line, 9),
             svg.path(f"M {cx - 50},{22} L {cx + 50},{22} Q {cx + 48},{104} {cx},{114} Q {cx - 48},{104} "
                      f"{cx - 50},{22} Z", fill, line, 4),
             svg.rect(cx - 9, 112, 18, 22, 4, deep, line, 4),
             svg.rect(cx - 36, 132, 72, 14, 6, body, line, 4),
             svg.rect(cx - 46, h - 20, 92, 18, 6, deep, line, 4)]
    if not grey:
        parts += [svg.ellipse(cx - 22, 42, 10, 16, WHITE, extra='opacity="0.55"'),
                  at(cx, 62, emblem, scale=0.34)]
    return "".join(parts)


EMBLEMS = {
    "star": svg.polygon(svg.star_points(0, 2, 42, 0.5), WHITE, OUTLINE, 6),
    "heart": svg.path("M 0,36 C -52,6 -40,-42 0,-18 C 40,-42 52,6 0,36 Z", WHITE, OUTLINE, 6),
    "music": svg.icon("music", 0, 0, 100), "dressup": svg.icon("dressup", 0, 0, 100),
    "show": svg.icon("show", 0, 0, 100),
}
for tid, hue, emblem, _pos in TROPHIES:
    pack.picture(C + f"jiangbei/cup{tid}.png", doc(*CUP, cup(hue, EMBLEMS[emblem])))
    pack.picture(C + f"jiangbei/cup{tid}_hui.png", doc(*CUP, cup(hue, "", grey=True)))
    # The pop-up shows the cup alone in the middle of the screen, so it is drawn larger.
    pack.picture(C + f"jiangbei/open{tid}.png", doc(CUP[0] * 2, CUP[1] * 2,
                                                     at(0, 0, cup(hue, EMBLEMS[emblem]), scale=2)))

pack.picture(C + "jiangbei/bg.png", doc(
    680, 1024, sky(680, 1024, "#f3e6ff", "#ffe4ef"), twinkles(680, 1024, 14, 21, 0.05),
    # bunting across the top
    svg.path("M 0,60 Q 340,140 680,60", "none", OUTLINE, 3),
    "".join(svg.polygon([(x - 22, 60 + 80 * (1 - ((x - 340) / 340) ** 2) * 0.5 + 0),
                         (x + 22, 60 + 80 * (1 - ((x - 340) / 340) ** 2) * 0.5),
                         (x, 100 + 80 * (1 - ((x - 340) / 340) ** 2) * 0.5)],
                        tone(["pink", "yellow", "sky", "mint", "lilac"][i % 5]), OUTLINE, 3)
            for i, x in enumerate(range(40, 680, 60))),
    svg.ribbon(340, 200, 360, 84, "lilac"),
    # two long shelves for the cups to stand on, and a soft carpet below
    svg.rect(40, 419, 600, 26, 10, tone("peach", 1), OUTLINE, 4),
    svg.rect(60, 445, 560, 12, 6, tone("peach", 2)),
    svg.rect(40, 699, 600, 26, 10, tone("peach", 1), OUTLINE, 4),
    svg.rect(60, 725, 560, 12, 6, tone("peach", 2)),
    svg.ellipse(340, 1000, 380, 90, tone("pink", 0), OUTLINE, 4),
    svg.ellipse(340, 1000, 320, 60, "none", WHITE, 4, 'stroke-dasharray="10 12" opacity="0.8"')))

_rays = []
for i in range(12):
    a = i * 30
    _rays.append(svg.polygon([(0, 0), (-30, -250), (30, -250)], "#fff3b0",
                             extra=f'opacity="0.55" transform="rotate({a})"'))
pack.picture(C + "jiangbei/guang.png", doc(520, 520, at(260, 260, *_rays, svg.circle(0, 0, 90, "#fffbe0",
                                                                                     extra='opacity="0.6"'))))
pack.picture(C + "jiangbei/open_title.png", doc(460, 110, svg.ribbon(230, 55, 340, 80, "pink")))


# ---- photo preview -----------------------------------------------------------------------------
pack.picture(C + "printscreen/printscreen_alpha_bg.png", doc(
    680, 1024, svg.rect(0, 0, 680, 1024, 0, "#3a2142", extra='opacity="0.6"'), twinkles(680, 1024, 18, 31)))
pack.picture(C + "printscreen/effect.png", doc(16, 16, svg.rect(0, 0, 16, 16, 0, WHITE)))
# A photo card: the picture lies in its window (the layout's "core"), the card's bottom strip
# carries the buttons' row.
pack.picture(C + "printscreen/card.png", doc(
    500, 720, svg.rect(6, 14, 488, 700, 26, tone("lilac", 2), OUTLINE, 4),
    svg.rect(6, 6, 488, 700, 26, tone("cream", 0), OUTLINE, 4),
    svg.rect(34, 34, 432, 644, 10, tone("lilac", 0), OUTLINE, 3),
    svg.star(40, 40, 26, "yellow", -12), svg.heart(462, 676, 36, "pink"),
    svg.sparkle(470, 40, 12, tone("yellow")), svg.sparkle(34, 680, 10, tone("pink"))))
round_button("printscreen/close.png", 100, "pink", svg.icon("close", 0, 0, 100))
pill_button("printscreen/photo.png", 220, 100, "mint", gallery())
pill_button("printscreen/email.png", 220, 100, "sky", envelope())


# Ribbons carry no words: their titles are texts over them, in the player's language.
# ---- promotion panels --------------------------------------------------------------------------
S = SLOT
# The slot's frame is a ring with a clear middle: the app's picture is drawn just behind it.
pack.picture(C + "apps/slot.png", doc(
    S, S, svg.path(f"M 4,26 Q 4,4 26,4 L {S - 26},4 Q {S - 4},4 {S - 4},26 L {S - 4},{S - 26} "
                   f"Q {S - 4},{S - 4} {S - 26},{S - 4} L 26,{S - 4} Q 4,{S - 4} 4,{S - 26} Z "
                   f"M 12,28 Q 12,12 28,12 L {S - 28},12 Q {S - 12},12 {S - 12},28 L {S - 12},{S - 28} "
                   f"Q {S - 12},{S - 12} {S - 28},{S - 12} L 28,{S - 12} Q 12,{S - 12} 12,{S - 28} Z",
                   WHITE, OUTLINE, 3, 'fill-rule="evenodd"'),
    svg.sparkle(S - 14, 14, 8, tone("yellow"))))
# What a slot shows until its app's picture has arrived.
_defs, _fill = svg.vgrad(tone("lilac", 0), tone("lilac", 1))
pack.picture(C + "apps/slot_empty.png", doc(
    S, S, _defs, svg.rect(8, 8, S - 16, S - 16, 20, _fill),
    at(S / 2, S / 2, svg.icon("gamepad", 0, 0, 100), scale=0.55, rotate=-8)))
pack.picture(C + "apps/wan.png", doc(40, 40, svg.circle(20, 20, 16, tone("pink", 2), OUTLINE, 3),
                                     at(21, 20, play_triangle(), scale=0.42)))

pack.picture(C + "apps/tuichu_panel.png", doc(600, 780, svg.panel(10, 50, 580, 720, "lilac"),
                                              svg.ribbon(300, 56, 330, 76, "pink")))
# Before the terms are accepted no app is shown: the page says goodbye with her face instead.
pack.picture(C + "apps/tuichu_goodbye.png", doc(
    360, 300, svg.heart(62, 92, 52, "pink"), svg.heart(300, 70, 40, "pink"), svg.star(306, 232, 30, "yellow"),
    svg.star(52, 236, 24, "yellow"), girl.framed_face(180, 150, 130), svg.sparkle(96, 30, 12, WHITE),
    svg.sparkle(250, 286, 10, WHITE), svg.sparkle(340, 150, 9, WHITE)))
pill_button("apps/tuichu_close.png", 230, 100, "mint", play_triangle())
pill_button("apps/tuichu_exit.png", 230, 100, "pink", door())

pack.picture(C + "apps/zhanshi_panel.png", doc(600, 700, svg.panel(10, 50, 580, 640, "sky"),
                                               svg.ribbon(300, 56, 380, 76, "yellow")))
round_button("apps/btn_close.png", 96, "pink", svg.icon("close", 0, 0, 100))
pill_button("apps/btn_more.png", 240, 100, "yellow", svg.icon("gamepad", 0, 0, 100))

pack.picture(C + "apps/wall_bg.png", doc(
    680, 1024, sky(680, 1024, "#c9ecff", "#e8fff3"), twinkles(680, 1024, 20, 41),
    svg.cloud(110, 200, 170, WHITE, 0.8), svg.cloud(560, 520, 190, WHITE, 0.7),
    svg.cloud(180, 860, 150, WHITE, 0.7)))
pack.picture(C + "apps/wall_title.png", doc(480, 110, svg.ribbon(240, 55, 340, 80, "lilac")))
pack.picture(C + "apps/xin_title.png", doc(300, 80, svg.ribbon(150, 40, 200, 58, "pink")))
pack.picture(C + "apps/huobao_title.png", doc(360, 80, svg.ribbon(180, 40, 240, 58, "yellow")))
round_button("apps/wall_close.png", 100, "pink", svg.icon("close", 0, 0, 100))


def shelf(kind):
    """A row of the wall: a light board behind five slots, with a little gap to the next one; the
    first row wears stars and the last a ribbon of hearts, so the board's ends read as ends. The
    slots stand on a shelf, which runs behind their feet and leaves the names under them clear."""
    w, h = ROW
    b = ROW_BOARD
    parts = [svg.rect(b, 10, w - 2 * b, h - 16, 26, tone("lilac", 2), OUTLINE, 4, 'opacity="0.35"'),
             svg.rect(b, 6, w - 2 * b, h - 16, 26, tone("cream", 0), OUTLINE, 3, 'fill-opacity="0.88"'),
             svg.rect(b + 20, h - 58, w - 2 * b - 40, 9, 4, tone("peach", 1), extra='opacity="0.7"')]
    if kind in ("one", "top"):
        parts += [svg.star(b + 6, 16, 13, "yellow", -10), svg.star(w - b - 6, 16, 13, "yellow", 10)]
    if kind in ("one", "bottom"):
        parts += [svg.heart(w / 2 + dx, h - 14, 16, "pink") for dx in (-40, 0, 40)]
    return doc(w, h, *parts)


for kind in ("one", "top", "middle", "bottom"):
    pack.picture(C + f"apps/row_{kind}.png", shelf(kind))
