"""Pictures of the show: the stage with its curtains, lights and cheering audience, the spotlight
beams and their lamps. The stage microphones are drawn with the other microphones (outfit_art)."""

import math

from spotlight_assets import pack, svg
from spotlight_assets.svg import doc, tone, OUTLINE, WHITE

C = "common/6/"
OW = svg.OUTLINE_W
EDGE = 840  # the top of the stage's front edge, in the 680 x 1024 background (y down)


def stage():
    wall_defs, wall = svg.vgrad("#b9a0ec", "#ffd6e8", "#e3c9ff")
    floor_defs, floor = svg.vgrad("#ffd98a", "#f0ac5a")
    parts = [wall_defs, floor_defs, svg.rect(0, 0, 680, 1024, 0, wall)]
    # A starry backdrop with a big glowing star behind her.
    glow_defs, glow = svg.rgrad("#fff7c2", "#fff3c400", 0.5, 0.5)
    parts += [glow_defs, svg.circle(340, 330, 250, glow), svg.star(340, 300, 120, "yellow"),
              svg.star(340, 300, 70, "cream", outline=False)]
    for i, (x, y, r) in enumerate(((120, 180, 16), (560, 160, 14), (200, 420, 10), (490, 440, 12), (90, 560, 9),
                                   (600, 580, 10), (260, 120, 8), (430, 110, 9))):
        parts.append(svg.star(x, y, r, "yellow") if i % 2 == 0 else svg.sparkle(x, y, r + 4, WHITE, 0.9))
    # The floor of the stage, its front edge and a lit circle where she stands. The window shows
    # the whole height of this picture on a phone but only its middle on a 4:3 tablet (from about
    # 60 to 965, its width filling the window), so the edge and the front row of the audience stand
    # inside that, and a phone's taller window shows a row more.
    parts += [svg.path(f"M -40,640 L 720,640 L 720,{EDGE + 10} L -40,{EDGE + 10} Z", floor, OUTLINE, OW)]
    for y in (690, 750, 810):
        parts.append(svg.path(f"M -40,{y} L 720,{y}", "none", tone("yellow", 2), 3, 'opacity="0.6"'))
    parts += [svg.rect(-40, EDGE, 760, 34, 0, tone("pink", 2), OUTLINE, OW),
              *[svg.circle(x, EDGE + 17, 7, "#fff7c2", OUTLINE, 2) for x in range(10, 680, 48)]]
    # The curtains, gathered to the sides, and the scalloped valance with its bulbs.
    for k, x in ((1, 0), (-1, 680)):
        cur_defs, cur = svg.vgrad("#ff7aa8", "#d94f8a")
        parts += [cur_defs, svg.path(f"M {x - k * 60},0 L {x + k * 150},0 Q {x + k * 90},360 {x + k * 130},700 "
                                     f"Q {x + k * 40},720 {x - k * 60},700 Z", cur, OUTLINE, OW)]
        for j in range(3):
            xx = x + k * (20 + j * 38)
            parts.append(svg.path(f"M {xx},20 Q {xx + k * 10},360 {xx + k * 26},690", "none", "#ffb3cd", 5, 'opacity="0.7"'))
        parts.append(svg.ellipse(x + k * 124, 470, 22, 14, tone("yellow"), OUTLINE, 3))
    val_defs, val = svg.vgrad("#ff8fb6", "#e0609a")
    scallops = " ".join(f"Q {x + 34},130 {x + 68},96" for x in range(-20, 700, 68))
    parts += [val_defs, svg.path(f"M -20,0 L 720,0 L 720,96 L 700,96 {scallops} L -20,96 Z".replace(
        "L 700,96 Q", "L -20,96 Q", 1), val, OUTLINE, OW)]
    parts += [svg.path("M -20,96 " + scallops, "none", tone("yellow"), 6)]
    for x in range(14, 680, 68):
        parts.append(svg.circle(x, 118, 9, "#fff7c2", OUTLINE, 2.5))
    # The audience in front of the stage: heads, waving hands with glow sticks, and hearts.
    hues = ["lilac", "sky", "mint", "peach", "pink", "yellow"]
    for row, (y, r, shade) in enumerate(((EDGE + 64, 34, 1), (EDGE + 114, 40, 2), (EDGE + 172, 46, 1))):
        for i in range(-1, 10):
            x = i * 74 + (37 if row == 0 else 0)
            hue = hues[(i + row * 3) % len(hues)]
            if (i + row) % 3 == 0:
                a = math.radians(-20 if i % 2 else 20)
                hx, hy = x + 40 * math.sin(a), y - 70
                parts += [svg.path(f"M {x + 12},{y - 10} L {hx:.1f},{hy:.1f}", "none", OUTLINE, 16),
                          svg.path(f"M {x + 12},{y - 10} L {hx:.1f},{hy:.1f}", "none", "#e9d4c4", 10),
                          svg.rect(hx - 5, hy - 44, 10, 40, 5, tone(hue, 0), OUTLINE, 2.5),
                          svg.circle(hx, hy - 48, 10, "#fff7c2", extra='opacity="0.8"')]
            # Seen from behind: a round head with its hair, and ears either side.
            parts.append(svg.circle(x - r + 2, y + 6, r * 0.22, "#f3d2bf", OUTLINE, 2.5))
            parts.append(svg.circle(x + r - 2, y + 6, r * 0.22, "#f3d2bf", OUTLINE, 2.5))
            parts.append(svg.circle(x, y, r, tone(hue, 2 if shade > 1 else 1), OUTLINE, 3))
            parts.append(svg.path(f"M {x - r * 0.6:g},{y - r * 0.5:g} Q {x},{y - r * 0.9:g} {x + r * 0.5:g},{y - r * 0.6:g}",
                                  "none", WHITE, 5, 'opacity="0.45"'))
    parts += [svg.heart(120, EDGE - 30, 26, "pink"), svg.heart(560, EDGE - 40, 22, "pink"),
              svg.heart(470, EDGE + 30, 18, "peach")]
    return doc(680, 1024, *parts)


pack.picture(C + "bj.png", stage())

# A spotlight beam: a soft cone of warm light from its lamp at the top, fading along its length,
# three cones one inside the other so that its edges are soft.
BEAM_W, BEAM_H = 300, 1200
_beam_defs = (f'<defs><linearGradient id="beam" x1="0" y1="0" x2="0" y2="1">'
              f'<stop offset="0" stop-color="#fff7c2" stop-opacity="0.9"/>'
              f'<stop offset="0.7" stop-color="#fff3c4" stop-opacity="0.35"/>'
              f'<stop offset="1" stop-color="#fff3c4" stop-opacity="0.1"/></linearGradient></defs>')
_cones = "".join(svg.polygon([(BEAM_W / 2 - 14 * k, 0), (BEAM_W / 2 + 14 * k, 0), (BEAM_W / 2 + BEAM_W / 2 * k / 3, BEAM_H),
                              (BEAM_W / 2 - BEAM_W / 2 * k / 3, BEAM_H)], "url(#beam)", extra='opacity="0.45"')
                 for k in (1, 2, 3))
pack.picture(C + "guangshu.png", doc(BEAM_W, BEAM_H, _beam_defs, _cones))
# The pipe a lamp hangs from, up into the dark above the stage: long enough to reach the top of
# the tallest phone from where the lamps hang on a tablet.
pack.picture(C + "gan.png", doc(24, 600, svg.rect(5, 0, 14, 600, 7, tone("plum", 2), OUTLINE, 3),
                                svg.rect(7, 0, 4, 600, 2, WHITE, extra='opacity="0.35"')))
pack.picture(C + "deng.png", doc(90, 90, svg.circle(45, 40, 30, tone("plum"), OUTLINE, OW),
                                 svg.circle(45, 52, 22, "#fff7c2", OUTLINE, 3), svg.circle(38, 46, 6, WHITE),
                                 svg.rect(30, 4, 30, 14, 6, tone("plum", 2), OUTLINE, 3)))
_pool_defs, _pool = svg.rgrad("#fffbe0", "#fff3c400", 0.5, 0.5)
pack.picture(C + "guang.png", doc(420, 120, _pool_defs, svg.ellipse(210, 60, 208, 58, _pool)))
pack.picture(C + "xing.png", doc(60, 60, svg.sparkle(30, 30, 28, WHITE, 0.95), svg.sparkle(30, 30, 12, tone("yellow", 0))))
