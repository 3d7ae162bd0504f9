"""Pictures of the shell: banner strip, stars, curtain, home screen, map, button bar, consent
dialog and the corner buttons of the home screen."""

import math

from spotlight_assets import pack, svg, girl
from spotlight_assets.svg import at, doc, tone, OUTLINE, WHITE

from _shell_geometry import (STATIONS, STATION_R, GIRL_PICTURE, GIRL_FEET, CURTAIN, STAGE_W, CONSENT_SKY,
                             LOGO_TITLE)

C = "common/"

# ---- small shared pictures ------------------------------------------------------------------
pack.picture(C + "hei.png", doc(10, 10, svg.rect(0, 0, 10, 10, 0, "#241528")))
pack.picture(C + "common/hui.png", doc(8, 8, svg.rect(0, 0, 8, 8, 0, "#2a1530", extra='opacity="0.55"')))
# The advert's mark: its word is a text over it (game_main), in the player's language.
pack.picture(C + "ads.png", doc(84, 24, svg.rect(2, 2, 80, 20, 8, tone("yellow"), OUTLINE, 2)))
# The home screen's twinkles pop up all over a pale sky and pink curtains, so they carry a soft
# golden halo and a gold rim that read on both, around the white core of every sparkle.
_halo_defs, _halo = svg.rgrad("#fff3b0", "#fff3b0", 0.5, 0.5)
pack.picture(C + "xingxing.png", doc(48, 48, _halo_defs,
                                     svg.circle(24, 24, 11, _halo, extra='opacity="0.55"'),
                                     svg.sparkle(24, 24, 23, "#f7c948"), svg.sparkle(24, 24, 19, "#ffe98a"),
                                     svg.sparkle(24, 24, 10, WHITE)))
pack.picture(C + "common/page_c.png", doc(28, 28, svg.circle(14, 14, 11, tone("pink", 2), OUTLINE, 3),
                                          svg.circle(11, 10, 3.5, WHITE, extra='opacity="0.8"')))
pack.picture(C + "common/page_n.png", doc(28, 28, svg.circle(14, 14, 9, tone("cream", 1), OUTLINE, 3)))
# The bursts' star: white, so that each particle's colour tints it, with the plum outline of every
# other thing in the game, which keeps a gold star readable over the yellow buttons it bursts from.
pack.picture(C + "lizi/star.png", doc(64, 64, svg.star(32, 34, 28, "cream", outline=False),
                                      svg.polygon(svg.star_points(32, 34, 28, 0.52), "none", OUTLINE, 3.5)))


def sky(w, h, top="#bfe6ff", bottom="#ffe1f0"):
    defs, fill = svg.vgrad(top, bottom)
    return defs + svg.rect(0, 0, w, h, 0, fill)


def twinkles(w, h, n=14, seed=3):
    import random
    rnd = random.Random(seed)
    return "".join(svg.sparkle(rnd.uniform(20, w - 20), rnd.uniform(20, h * 0.6), rnd.uniform(6, 14),
                               WHITE, rnd.uniform(0.5, 0.95)) for _ in range(n))


def title_art(w, h):
    """The game's name in candy letters; drawn at twice its size on screen (it rests at 0.49).
    The lettering is sized by the narrower of the two measures, so a slim box keeps it whole. The
    name is the game's mark, the same in every language; the tagline on the ribbon is a text
    (title_tagline in the layouts). The two gold stars hang in the sky above the first and the
    last letter, clear of both."""
    big = min(h * 0.46, w * 0.19)
    top = h * 0.44 - big * 0.52         # the tallest letter's top, its outline included
    r = min(h * 0.12, top * 0.45)
    return (svg.ribbon(w / 2, h * 0.74, w * 0.62, h * 0.22, "lilac")
            + svg.text(w / 2 + 6, h * 0.44 + 8, "Spotlight", big, tone("pink", 2), tone("pink", 2),
                       width=big * 0.26)
            + svg.text(w / 2, h * 0.44, "Spotlight", big, WHITE, OUTLINE, width=big * 0.22)
            + svg.star(w / 2 - big * 2.3, top - r * 0.9, r, "yellow", -12)
            + svg.star(w / 2 + big * 2.3, top - r * 0.5, r * 0.75, "yellow", 14)
            + svg.sparkle(w * 0.86, h * 0.62, h * 0.06) + svg.sparkle(w * 0.16, h * 0.66, h * 0.05))


framed_face = girl.framed_face


def star_portrait(cx, cy, r):
    """Her framed face on a big glowing star: the game's emblem on the curtain."""
    glow_defs, glow = svg.rgrad("#fffbe6", "#fff3c4")
    star_defs, star_fill = svg.rgrad(tone("yellow", 0), tone("yellow", 1))
    return (glow_defs + star_defs
            + svg.circle(cx, cy, r * 1.25, glow, extra='opacity="0.55"')
            + svg.polygon(svg.star_points(cx, cy + r * 0.06, r, 0.56), tone("yellow", 2), OUTLINE, 6)
            + svg.polygon(svg.star_points(cx, cy, r, 0.56), star_fill, OUTLINE, 6)
            + svg.polygon(svg.star_points(cx, cy, r - 14, 0.56), "none", WHITE, 4, 'opacity="0.7"')
            + framed_face(cx, cy, r * 0.6))


# ---- loading curtain and logo ----------------------------------------------------------------
# Shown scaled to cover the window, so whatever matters stays inside what every shape keeps: the
# middle 430 units across (a 21:9 phone) and 900 down (a 4:3 tablet).
pack.picture(C + "loader/loading.png", doc(
    680, 1024, sky(680, 1024, "#e9d9ff", "#ffd3e6"), twinkles(680, 1024, 22, 7),
    svg.polygon([(290, 0), (390, 0), (520, 760), (160, 760)], "#fff7d6", extra='opacity="0.45"'),
    svg.ellipse(340, 760, 180, 34, tone("lilac", 1), OUTLINE, 4),
    svg.ellipse(340, 752, 150, 22, tone("lilac", 0)),
    star_portrait(340, 560, 190),
    at(LOGO_TITLE[0], LOGO_TITLE[1], title_art(*LOGO_TITLE[2:]))))
# The hopping stars under the curtain's picture (its layout makes them hop in turn).
pack.picture(C + "loader/dot.png", doc(44, 44, svg.star(22, 23, 19, "yellow", 0)))

# ---- home screen -----------------------------------------------------------------------------
# The background is scaled to cover the window, so on a tall phone its sides are cut away and on
# a tablet its top and bottom: it holds only what may be cut (sky, lights, clouds, the pelmet).
# The curtains stand on the bottom edge with the other scenery instead, drawn far past both sides
# of the design frame, so they frame the stage on every shape of screen.
pack.picture(C + "kaichang/bg.png", doc(
    680, 1024, sky(680, 1024, "#bfe6ff", "#ffe4f1"), twinkles(680, 1024, 16, 11),
    svg.cloud(120, 250, 170, WHITE, 0.9), svg.cloud(560, 180, 200, WHITE, 0.85),
    svg.cloud(520, 420, 130, WHITE, 0.7),
    # stage lights sweeping down from the top
    svg.polygon([(60, 0), (140, 0), (330, 1024), (120, 1024)], "#fff7c9", extra='opacity="0.35"'),
    svg.polygon([(540, 0), (620, 0), (560, 1024), (350, 1024)], "#fff7c9", extra='opacity="0.35"'),
    svg.path("M 0,0 L 680,0 L 680,70 Q 600,110 510,70 Q 425,110 340,70 Q 255,110 170,70 Q 85,110 0,70 Z",
             tone("lilac", 1), OUTLINE, 4)))


def _flower(x, y, hue, r=15):
    petals = "".join(svg.circle(x + r * 0.62 * math.cos(a), y + r * 0.62 * math.sin(a), r * 0.5, tone(hue, 0),
                                OUTLINE, 2.5) for a in (i * math.tau / 5 - math.pi / 2 for i in range(5)))
    return petals + svg.circle(x, y, r * 0.36, tone("yellow"), OUTLINE, 2.5)


def curtain():
    """The left stage curtain, CURTAIN wide and tall, its bottom on the window's bottom edge.

    Design x = picture x - 200. The drape hangs straight from far above the tallest phone's top,
    is gathered by a garland of flowers 480 units above the floor and spreads out again to it;
    its inner edge stays left of the girl's hair."""
    w, h = CURTAIN
    tie = h - 480
    gid = svg._id("curtain")
    defs = (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="1" y2="0">'
            f'<stop offset="0" stop-color="{tone("pink", 2)}"/><stop offset="0.55" stop-color="{tone("pink", 1)}"/>'
            f'<stop offset="0.85" stop-color="#ffb8d6"/><stop offset="1" stop-color="{tone("pink", 1)}"/>'
            "</linearGradient></defs>")
    body = (f"M 0,0 L 310,0 L 310,{tie - 420} C 310,{tie - 200} 240,{tie - 40} 218,{tie} "
            f"C 240,{tie + 90} 272,{tie + 300} 272,{h - 60} L 272,{h} L 0,{h} Z")
    folds = "".join(
        svg.path(f"M {x},0 L {x},{tie - 420} C {x},{tie - 220} {x2 - 16},{tie - 60} {x2},{tie} "
                 f"C {x2 + 8},{tie + 120} {x3},{tie + 300} {x3},{h}", "none", tone("pink", 2), 5,
                 'opacity="0.55"')
        for x, x2, x3 in [(150, 170, 175), (205, 186, 212), (258, 204, 244)])
    shine = svg.path(f"M 286,0 L 286,{tie - 440} C 286,{tie - 230} 228,{tie - 90} 210,{tie - 30}",
                     "none", WHITE, 6, 'opacity="0.45"')
    garland = (svg.path(f"M 150,{tie - 4} Q 190,{tie + 22} 232,{tie - 4}", "none", OUTLINE, 18)
               + svg.path(f"M 150,{tie - 4} Q 190,{tie + 22} 232,{tie - 4}", "none", tone("mint", 1), 10)
               + _flower(232, tie - 6, "lilac", 22) + _flower(204, tie + 22, "sky", 15)
               + _flower(210, tie - 34, "yellow", 13) + svg.sparkle(250, tie - 42, 10, WHITE, 0.9))
    return defs + svg.path(body, f"url(#{gid})", OUTLINE, 5) + folds + shine + garland


pack.picture(C + "kaichang/curtain_l.png", doc(*CURTAIN, curtain()))
pack.picture(C + "kaichang/curtain_r.png", doc(*CURTAIN, svg.g(curtain(), transform=f"translate({CURTAIN[0]} 0) scale(-1 1)")))

pack.picture(C + "kaichang/title.png", doc(1100, 440, title_art(1100, 440)))
pack.picture(C + "kaichang/start.png", doc(
    250, 130, svg.candy_button(125, 62, 236, 116, "yellow",
                               icon=svg.polygon([(100, 30), (100, 86), (150, 58)], WHITE, OUTLINE, 6))))
pack.picture(C + "kaichang/common.png", doc(
    96, 96, svg.candy_button(48, 48, 88, 88, "peach", icon=svg.icon("thumb", 48, 44, 50))))
pack.picture(C + "kaichang/girl.png", doc(*GIRL_PICTURE, girl.figure(GIRL_PICTURE[0] / 2, GIRL_FEET, 590)))
# Wider than the design frame, so that a tablet's wider screen still stands on the stage's floor.
pack.picture(C + "kaichang/stage.png", doc(
    STAGE_W, 150,
    svg.path(f"M 0,40 Q {STAGE_W / 2},0 {STAGE_W},40 L {STAGE_W},150 L 0,150 Z", tone("lilac", 2), OUTLINE, 4),
    svg.path(f"M 0,30 Q {STAGE_W / 2},-10 {STAGE_W},30 L {STAGE_W},70 Q {STAGE_W / 2},30 0,70 Z",
             tone("lilac", 0), OUTLINE, 4),
    "".join(svg.circle(STAGE_W / 2 + i * 75, 105, 8, "#fff7c9", OUTLINE, 2) for i in range(-7, 8))))
# The notice line under the home screen is shown at a third of its size.
# Its words are a text over it (the home screen's), in the player's language.
pack.picture(C + "zhuyi.png", doc(
    1800, 90, svg.rect(4, 4, 1792, 82, 41, WHITE, OUTLINE, 4, 'fill-opacity="0.8"')))

# ---- map -------------------------------------------------------------------------------------

pack.picture(C + "ditu/bg.png", doc(
    680, 1024, sky(680, 1024, "#c8ecff", "#e6fff2"), twinkles(680, 400, 10, 5),
    svg.cloud(140, 120, 180, WHITE, 0.9), svg.cloud(540, 230, 150, WHITE, 0.8),
    svg.path("M 0,420 Q 170,360 340,410 T 680,400 L 680,1024 L 0,1024 Z", tone("mint", 0)),
    svg.path("M 0,560 Q 200,500 400,560 T 680,540 L 680,1024 L 0,1024 Z", "#c2f0da"),
    "".join(svg.circle(x, y, 6, tone(h, 1)) for x, y, h in
            [(60, 640, "pink"), (620, 700, "yellow"), (90, 900, "lilac"), (600, 980, "pink"),
             (340, 1000, "sky"), (40, 780, "yellow")])))


# The path runs on past the design frame, so that on a tall phone it leaves the screen at both
# ends instead of stopping in the open; the picture is centred on the frame.
PATH_H = 1500


def _path_d():
    over = (PATH_H - 1024) / 2
    pts = [(340, -over - 20)] + [pos for *_, pos in STATIONS] + [(340, 1024 + over + 20)]
    # Station positions are in layout space (y up); the picture is y down.
    pts = [(x, 1024 + over - y) for x, y in pts]
    d = f"M {pts[0][0]},{pts[0][1]}"
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        my = (y0 + y1) / 2
        d += f" C {x0},{my} {x1},{my} {x1},{y1}"
    return d


pack.picture(C + "ditu/path.png", doc(
    680, PATH_H,
    svg.path(_path_d(), "none", OUTLINE, 64),
    svg.path(_path_d(), "none", "#fff1d6", 54),
    svg.path(_path_d(), "none", tone("peach", 1), 8, 'stroke-dasharray="4 26" opacity="0.9"')))

for number, icon_name, hue, _ in STATIONS:
    r = STATION_R
    pack.picture(C + f"ditu/level_{number}.png", doc(
        2 * r + 16, 2 * r + 24, svg.badge(r + 8, r + 8, r, hue, icon_name)))
    pack.picture(C + f"ditu/step_{number}.png", doc(
        120, 60, svg.ribbon(60, 28, 64, 44, hue), svg.text(60, 28, str(number), 30)))

# "You are here": a pin with her face over the station chosen last. The code stands the picture's
# bottom edge on the station's centre, so the pin's tip is drawn a little under the badge's top.
FLAG_W, FLAG_H = 124, 200
_tip = FLAG_H - STATION_R + 10
_pin = (f"M {FLAG_W / 2},{_tip} C {FLAG_W / 2 - 14},{_tip - 22} {FLAG_W / 2 - 50},{_tip - 40} "
        f"{FLAG_W / 2 - 50},{_tip - 78} A 50,50 0 1 1 {FLAG_W / 2 + 50},{_tip - 78} "
        f"C {FLAG_W / 2 + 50},{_tip - 40} {FLAG_W / 2 + 14},{_tip - 22} {FLAG_W / 2},{_tip} Z")
_pin_defs, _pin_fill = svg.vgrad(tone("pink", 0), tone("pink", 2), tone("pink", 1))
pack.picture(C + "ditu/flag.png", doc(
    FLAG_W, FLAG_H, _pin_defs, svg.path(_pin, _pin_fill, OUTLINE, 5),
    framed_face(FLAG_W / 2, _tip - 80, 38, ring=4),
    svg.star(FLAG_W / 2 + 40, _tip - 122, 16, "yellow", 14), svg.sparkle(FLAG_W / 2 - 46, _tip - 124, 9)))
pack.picture(C + "ditu/cloud.png", doc(200, 100, svg.cloud(100, 52, 180, WHITE, 0.95)))
pack.picture(C + "ditu/sparkle.png", doc(40, 40, svg.sparkle(20, 20, 18, "#fff3a8")))

# ---- button bar ------------------------------------------------------------------------------
BAR = 96
for name, hue, icon_name in [
        ("set_on", "lilac", "gear"), ("set_off", "pink", "close"), ("home", "pink", "home"),
        ("music_on", "mint", "music"), ("music_off", "mint", "music_off"), ("next", "yellow", "next"),
        ("save", "sky", "camera"), ("common", "peach", "thumb"), ("map", "peach", "map")]:
    pack.picture(C + f"mainbtn_{name}.png", doc(
        BAR, BAR, svg.candy_button(BAR / 2, BAR / 2, BAR - 6, BAR - 6, hue,
                                   icon=svg.icon(icon_name, BAR / 2, BAR / 2 - 4, 52))))

# ---- consent dialog and policy button --------------------------------------------------------
Y = C + "yinsizhengce_res/"
pack.picture(Y + "di.png", doc(560, 660, svg.panel(10, 40, 540, 610, "lilac", header=""),
                               svg.badge(280, 60, 52, "mint", "shield")))
# The buttons carry no words: their labels are texts over them, in the player's language.
pack.picture(Y + "agree.png", doc(230, 100, svg.candy_button(115, 50, 220, 92, "mint")))
pack.picture(Y + "disagree.png", doc(230, 100, svg.candy_button(115, 50, 220, 92, "pink")))
# The consent dialog is the very first thing a new player sees, before any screen stands behind
# it: its own sky fills the window on every shape (CONSENT_SKY design units, centred on the frame).
_cw, _ch = CONSENT_SKY
pack.picture(Y + "sky.png", doc(
    _cw, _ch, sky(_cw, _ch, "#d9ecff", "#ffe1f0"), twinkles(_cw, _ch * 1.6, 30, 17),
    svg.cloud(_cw * 0.2, _ch * 0.2, 260, WHITE, 0.8), svg.cloud(_cw * 0.82, _ch * 0.3, 220, WHITE, 0.7),
    svg.cloud(_cw * 0.75, _ch * 0.82, 280, WHITE, 0.75), svg.cloud(_cw * 0.18, _ch * 0.9, 240, WHITE, 0.7),
    svg.star(_cw * 0.5 - 250, _ch * 0.5 - 380, 30, "yellow", -12), svg.star(_cw * 0.5 + 240, _ch * 0.5 - 360, 22, "yellow", 16),
    svg.heart(_cw * 0.5 + 260, _ch * 0.5 + 370, 40, "pink"), svg.star(_cw * 0.5 - 230, _ch * 0.5 + 380, 26, "yellow", 8)))
# The policy link: a pale pill under its words, so it reads as something to tap.
pack.picture(Y + "lianjie.png", doc(
    400, 56, svg.rect(3, 3, 394, 50, 25, tone("sky", 0), tone("sky", 2), 3)))
# The privacy button's shield is a picture of its own, so that it leads the word from the right in
# a right-to-left language.
pack.picture(C + "yinsizhengce/btn.png", doc(180, 64, svg.candy_button(90, 32, 172, 58, "mint")))
pack.picture(C + "yinsizhengce/btn_alt.png", doc(180, 64, svg.candy_button(90, 32, 172, 58, "sky")))
pack.picture(C + "yinsizhengce/btn_icon.png", doc(40, 40, svg.icon("shield", 20, 20, 34)))

# ---- rate, support, more games ---------------------------------------------------------------
pack.picture(C + "rateus/pingjia_zhongwen.png", doc(
    150, 84, svg.candy_button(75, 42, 144, 78, "yellow"),
    "".join(svg.star(33 + i * 28, 38, 14, "peach", outline=True) for i in range(4))))
pack.picture(C + "kefu/btn.png", doc(92, 92, svg.candy_button(46, 46, 86, 86, "sky",
                                                             icon=svg.icon("headset", 46, 42, 52))))
pack.picture(C + "kefu/panel.png", doc(520, 440, svg.panel(10, 30, 500, 400, "sky"),
                                       svg.badge(260, 46, 42, "sky", "headset")))
pack.picture(C + "kefu/close.png", doc(80, 80, svg.candy_button(40, 40, 72, 72, "pink",
                                                               icon=svg.icon("close", 40, 37, 38))))


def games_frame(hue):
    """A frame with a window in its middle: the cycling app icon shows through it from behind."""
    defs, fill = svg.vgrad(tone(hue, 0), tone(hue, 2), tone(hue, 1))
    ring = ("M 10,22 Q 10,8 24,8 L 116,8 Q 130,8 130,22 L 130,118 Q 130,132 116,132 L 24,132 "
            "Q 10,132 10,118 Z M 30,30 L 30,110 L 110,110 L 110,30 Z")
    return (defs + svg.path(ring, fill, OUTLINE, 4, 'fill-rule="evenodd"')
            + svg.rect(30, 30, 80, 80, 4, "none", OUTLINE, 3)
            + svg.ribbon(70, 130, 96, 30, "pink")
            + svg.icon("gamepad", 70, 129, 34)
            + svg.sparkle(120, 16, 9))


pack.picture(C + "moregames/moregame_zhongwen.png", doc(140, 150, games_frame("yellow")))
pack.picture(C + "more_game_res/more_zh.png", doc(140, 150, games_frame("sky")))
for n, (hue, icon_name) in enumerate([("pink", "heart"), ("sky", "star"), ("mint", "music"),
                                       ("lilac", "dressup"), ("yellow", "show"), ("peach", "makeup"),
                                       ("pink", "gamepad")], 1):
    defs, fill = svg.vgrad(tone(hue, 0), tone(hue, 1))
    pack.picture(C + f"more_game_res/{n}.png", doc(72, 72, defs, svg.rect(0, 0, 72, 72, 14, fill),
                                                   svg.icon(icon_name, 36, 36, 48)))
