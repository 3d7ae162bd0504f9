"""Spotlight's drawing kit: the palette and the shapes every picture is made of.

All helpers return SVG fragments (strings) in a y-down picture space, so they nest freely:

    svg.doc(120, 120, svg.candy_button(60, 60, 110, 110, "pink", icon=svg.icon("home", 60, 60, 56)))

Measures are in design units (one pixel of a picture is one unit of the 680 x 1024 design size).
Gradients carry ids derived from their colours, so the same drawing always yields the same text and
the pack's build can tell an unchanged picture from a changed one.
"""

from __future__ import annotations

import hashlib
import math
from xml.sax.saxutils import escape

# ---------------------------------------------------------------------------------------------
# Palette. Each hue has a light, base and deep tone: light for highlights and inner areas, base for
# the body of a shape, deep for its shadow side and under-plate.

HUES = {
    "pink":   ("#ffd6e8", "#ff9ec7", "#e8679f"),
    "lilac":  ("#ece0ff", "#c9a8f5", "#9670d6"),
    "sky":    ("#d8f1ff", "#8fd3ff", "#4ea6e6"),
    "mint":   ("#d8f8ea", "#8fe3c2", "#3dbb8e"),
    "yellow": ("#fff3c4", "#ffd966", "#f0ac2a"),
    "peach":  ("#ffe6d6", "#ffb894", "#f08a5d"),
    "cream":  ("#fffdf7", "#fff6e6", "#f0dcc0"),
    "plum":   ("#b68bb8", "#7d4f80", "#5a3360"),
}
OUTLINE = "#6a3d6d"      # every outline: a soft plum, never black
OUTLINE_W = 4.0          # at design size; small icons use OUTLINE_W * 0.75
SKIN = ("#fff0e6", "#ffdcc8", "#f3b99b")
BLUSH = "#ff8fa8"
HAIR = ("#b07a5c", "#8a553e", "#623826")
EYE = ("#a982d6", "#5b3b8c", "#2d1b4e")
WHITE = "#ffffff"
FONT = "Noto Sans, DejaVu Sans, sans-serif"


def tone(hue: str, which: int = 1) -> str:
    """A palette colour: tone("pink", 0) light, 1 base, 2 deep. Plain colours pass through."""
    return HUES[hue][which] if hue in HUES else hue


# ---------------------------------------------------------------------------------------------
# Document and structure.

def doc(width: int, height: int, *parts: str) -> str:
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">' + "".join(parts) + "</svg>")


def g(*parts: str, transform: str = "", opacity: float | None = None) -> str:
    attrs = f' transform="{transform}"' if transform else ""
    if opacity is not None:
        attrs += f' opacity="{opacity:g}"'
    return f"<g{attrs}>" + "".join(parts) + "</g>"


def at(x: float, y: float, *parts: str, scale: float = 1.0, rotate: float = 0.0) -> str:
    """Draws parts with their origin moved to (x, y), then rotated (degrees) and scaled."""
    t = f"translate({x:g} {y:g})"
    if rotate:
        t += f" rotate({rotate:g})"
    if scale != 1.0:
        t += f" scale({scale:g})"
    return g(*parts, transform=t)


def _id(*parts) -> str:
    return "s" + hashlib.sha1(repr(parts).encode()).hexdigest()[:10]


def vgrad(top: str, bottom: str, mid: str | None = None) -> tuple[str, str]:
    """A top-to-bottom gradient: returns (definition, fill reference)."""
    gid = _id("v", top, bottom, mid)
    stops = f'<stop offset="0" stop-color="{top}"/>'
    if mid:
        stops += f'<stop offset="0.5" stop-color="{mid}"/>'
    stops += f'<stop offset="1" stop-color="{bottom}"/>'
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1">{stops}'
            f"</linearGradient></defs>", f"url(#{gid})")


def rgrad(inner: str, outer: str, fx: float = 0.4, fy: float = 0.35) -> tuple[str, str]:
    """A soft round gradient lit from the upper left."""
    gid = _id("r", inner, outer, fx, fy)
    return (f'<defs><radialGradient id="{gid}" cx="0.5" cy="0.5" r="0.6" fx="{fx}" fy="{fy}">'
            f'<stop offset="0" stop-color="{inner}"/><stop offset="1" stop-color="{outer}"/>'
            f"</radialGradient></defs>", f"url(#{gid})")


def _style(fill: str, stroke: str | None, width: float, extra: str = "") -> str:
    s = f'fill="{fill}"'
    if stroke:
        s += f' stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round" stroke-linecap="round"'
    return s + (" " + extra if extra else "")


def rect(x, y, w, h, r=0, fill="none", stroke=None, width=OUTLINE_W, extra="") -> str:
    return (f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" '
            f'{_style(fill, stroke, width, extra)}/>')


def circle(cx, cy, r, fill="none", stroke=None, width=OUTLINE_W, extra="") -> str:
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {_style(fill, stroke, width, extra)}/>'


def ellipse(cx, cy, rx, ry, fill="none", stroke=None, width=OUTLINE_W, extra="") -> str:
    return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" '
            f'{_style(fill, stroke, width, extra)}/>')


def path(d: str, fill="none", stroke=None, width=OUTLINE_W, extra="") -> str:
    return f'<path d="{d}" {_style(fill, stroke, width, extra)}/>'


def polygon(points, fill="none", stroke=None, width=OUTLINE_W, extra="") -> str:
    pts = " ".join(f"{x:.2f},{y:.2f}" for x, y in points)
    return f'<polygon points="{pts}" {_style(fill, stroke, width, extra)}/>'


def text(x, y, content: str, size: float, fill=WHITE, stroke=OUTLINE, width=None,
         weight="bold", anchor="middle", family=FONT) -> str:
    """Lettering with a thick outline drawn under the fill, as on candy wrappers."""
    width = size * 0.18 if width is None else width
    outline = (f'stroke="{stroke}" stroke-width="{width:g}" stroke-linejoin="round" '
               f'paint-order="stroke"') if stroke else ""
    return (f'<text x="{x:g}" y="{y:g}" font-family="{family}" font-size="{size:g}" '
            f'font-weight="{weight}" text-anchor="{anchor}" dominant-baseline="central" '
            f'fill="{fill}" {outline}>{escape(content)}</text>')


# ---------------------------------------------------------------------------------------------
# Shapes of the style.

def star_points(cx, cy, r, inner=0.5, points=5, rotate=0.0):
    out = []
    for i in range(points * 2):
        a = math.radians(rotate - 90 + i * 180 / points)
        rr = r if i % 2 == 0 else r * inner
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


def star(cx, cy, r, hue="yellow", rotate=0.0, outline=True) -> str:
    """A plump five-pointed star with a glossy face."""
    defs, fill = rgrad(tone(hue, 0), tone(hue, 1))
    w = max(2.0, r * 0.12)
    body = polygon(star_points(cx, cy, r, 0.52, 5, rotate), fill, OUTLINE if outline else None, w)
    shine = ellipse(cx - r * 0.2, cy - r * 0.25, r * 0.22, r * 0.12, WHITE,
                    extra='opacity="0.7" transform="rotate(-30 %g %g)"' % (cx - r * 0.2, cy - r * 0.25))
    return defs + body + shine


def bunting(top, drop, hues) -> str:
    """A string of pennants across the top of a 680-wide room: the string hangs from (-20, top) to
    (700, top) and sags by drop in the middle; fifteen little flags take the hues in turn."""
    parts = [path(f"M -20,{top} Q 340,{top + drop} 700,{top}", "none", OUTLINE, 3)]
    for i in range(15):
        x = -10 + i * 50
        y = top + drop * (1 - ((x - 340) / 360) ** 2) * 0.98
        parts.append(polygon([(x - 16, y - 4), (x + 16, y - 4), (x, y + 30)], tone(hues[i % len(hues)]), OUTLINE, 3))
    return "".join(parts)


def sparkle(cx, cy, r, fill=WHITE, opacity=1.0) -> str:
    """A four-pointed twinkle with curved sides."""
    k = r * 0.18
    d = (f"M {cx:g},{cy - r:g} Q {cx + k:g},{cy - k:g} {cx + r:g},{cy:g} "
         f"Q {cx + k:g},{cy + k:g} {cx:g},{cy + r:g} Q {cx - k:g},{cy + k:g} {cx - r:g},{cy:g} "
         f"Q {cx - k:g},{cy - k:g} {cx:g},{cy - r:g} Z")
    return path(d, fill, extra=f'opacity="{opacity:g}"')


def heart(cx, cy, size, hue="pink", outline=True) -> str:
    s = size / 2
    d = (f"M {cx:g},{cy + s * 0.9:g} C {cx - s * 1.3:g},{cy + s * 0.1:g} {cx - s * 1.0:g},{cy - s * 0.95:g} "
         f"{cx:g},{cy - s * 0.45:g} C {cx + s * 1.0:g},{cy - s * 0.95:g} {cx + s * 1.3:g},{cy + s * 0.1:g} "
         f"{cx:g},{cy + s * 0.9:g} Z")
    defs, fill = rgrad(tone(hue, 0), tone(hue, 1))
    return defs + path(d, fill, OUTLINE if outline else None, max(2.0, size * 0.07))


def cloud(cx, cy, w, fill=WHITE, opacity=1.0) -> str:
    h = w * 0.45
    parts = [ellipse(cx, cy + h * 0.15, w * 0.5, h * 0.35, fill),
             circle(cx - w * 0.22, cy, h * 0.38, fill),
             circle(cx + w * 0.05, cy - h * 0.18, h * 0.5, fill),
             circle(cx + w * 0.28, cy + h * 0.02, h * 0.34, fill)]
    return g(*parts, opacity=opacity)


def candy_button(cx, cy, w, h, hue="pink", radius=None, icon="", label="", label_size=None) -> str:
    """The game's button: a rounded candy with a deep under-plate, a light rim and a gloss.

    radius defaults to half the height (a pill; a circle when w == h). icon is a fragment drawn
    centred on the button (see icon()); label is lettering on it.
    """
    r = h / 2 if radius is None else radius
    plate = h * 0.08
    x, y = cx - w / 2, cy - h / 2
    defs, fill = vgrad(tone(hue, 0), tone(hue, 2), tone(hue, 1))
    parts = [
        defs,
        rect(x, y + plate, w, h - plate, r, tone(hue, 2), OUTLINE, OUTLINE_W),
        rect(x, y, w, h - plate, r, fill, OUTLINE, OUTLINE_W),
        rect(x + 5, y + 5, w - 10, h - plate - 10, max(0, r - 5), "none", WHITE, 3,
             'opacity="0.75"'),
        ellipse(cx - w * 0.12, y + h * 0.24, w * 0.26, h * 0.1, WHITE, extra='opacity="0.55"'),
    ]
    if icon:
        parts.append(icon)
    if label:
        parts.append(text(cx, cy - plate / 2, label, label_size or h * 0.42))
    return "".join(parts)


def panel(x, y, w, h, hue="lilac", radius=40, header: str = "") -> str:
    """A dialog card: a coloured frame with a cream page inside; header is a ribbon title."""
    defs, fill = vgrad(tone(hue, 0), tone(hue, 1))
    parts = [
        defs,
        rect(x, y + 8, w, h - 8, radius, tone(hue, 2), OUTLINE, OUTLINE_W),
        rect(x, y, w, h - 8, radius, fill, OUTLINE, OUTLINE_W),
        rect(x + 18, y + 18, w - 36, h - 44, radius - 14, tone("cream", 0), OUTLINE, 3),
        rect(x + 24, y + 24, w - 48, h - 56, radius - 18, "none", tone(hue, 0), 3, 'opacity="0.9"'),
    ]
    for i, (px, py) in enumerate([(x + 30, y + h - 40), (x + w - 34, y + 36), (x + w - 52, y + h - 30)]):
        parts.append(sparkle(px, py, 10 - i * 2, WHITE, 0.9))
    if header:
        parts.append(ribbon(x + w / 2, y + 8, min(w * 0.8, 60 + len(header) * 26), 64, hue, header))
    return "".join(parts)


def ribbon(cx, cy, w, h, hue="pink", label="") -> str:
    x, y = cx - w / 2, cy - h / 2
    tail = h * 0.6
    left = [(x - tail, y + h * 0.25), (x + 10, y + h * 0.25), (x + 10, y + h * 1.05), (x - tail, y + h * 1.05),
            (x - tail * 0.6, y + h * 0.65)]
    right = [(x + w + tail, y + h * 0.25), (x + w - 10, y + h * 0.25), (x + w - 10, y + h * 1.05),
             (x + w + tail, y + h * 1.05), (x + w + tail * 0.6, y + h * 0.65)]
    defs, fill = vgrad(tone(hue, 0), tone(hue, 1))
    return (defs + polygon(left, tone(hue, 2), OUTLINE, 3) + polygon(right, tone(hue, 2), OUTLINE, 3)
            + rect(x, y, w, h, h * 0.3, fill, OUTLINE, OUTLINE_W)
            + (text(cx, cy, label, h * 0.5) if label else ""))


def badge(cx, cy, r, hue="sky", icon_name="", ring=WHITE) -> str:
    """A round medallion with an icon, used for map stations and small round buttons."""
    defs, fill = rgrad(tone(hue, 0), tone(hue, 1))
    parts = [defs,
             circle(cx, cy + r * 0.08, r, tone(hue, 2), OUTLINE, OUTLINE_W),
             circle(cx, cy, r, fill, OUTLINE, OUTLINE_W),
             circle(cx, cy, r - 7, "none", ring, 4, 'opacity="0.8"'),
             ellipse(cx - r * 0.3, cy - r * 0.5, r * 0.32, r * 0.14, WHITE,
                     extra=f'opacity="0.6" transform="rotate(-25 {cx - r * 0.3:g} {cy - r * 0.5:g})"')]
    if icon_name:
        parts.append(icon(icon_name, cx, cy, r * 1.15))
    return "".join(parts)


# ---------------------------------------------------------------------------------------------
# Icons, drawn in a 100 x 100 box around (0, 0) and placed with at(); white with a plum outline so
# that they read on every button colour.

def _icon_body(name: str) -> str:
    W, O = WHITE, OUTLINE
    sw = 6
    if name == "home":
        return (polygon([(-40, -2), (0, -38), (40, -2)], W, O, sw)
                + rect(-28, -6, 56, 42, 6, W, O, sw) + rect(-9, 12, 18, 24, 5, tone("pink"), O, 4))
    if name in ("music", "music_off"):
        body = (path("M -14,26 L -14,-30 L 30,-40 L 30,16", "none", O, 16)
                + path("M -14,26 L -14,-30 L 30,-40 L 30,16", "none", W, 7)
                + ellipse(-24, 28, 15, 12, W, O, sw) + ellipse(20, 18, 15, 12, W, O, sw))
        if name == "music_off":
            body += path("M -38,-38 L 38,38", "none", O, 16) + path("M -38,-38 L 38,38", "none", "#ff6b8a", 8)
        return body
    if name == "camera":
        return (rect(-40, -22, 80, 56, 14, W, O, sw) + rect(-16, -34, 32, 16, 6, W, O, sw)
                + circle(0, 6, 18, tone("sky"), O, sw) + circle(-6, 0, 5, W))
    if name == "star":
        return polygon(star_points(0, 2, 42, 0.5), W, O, sw)
    if name == "heart":
        return path("M 0,36 C -52,6 -40,-42 0,-18 C 40,-42 52,6 0,36 Z", W, O, sw)
    if name == "map":
        return (polygon([(-40, -28), (-14, -36), (14, -28), (40, -36), (40, 30), (14, 38), (-14, 30), (-40, 38)],
                        W, O, sw)
                + path("M -14,-36 L -14,30 M 14,-28 L 14,38", "none", O, 4)
                + path("M -30,20 Q -10,-6 4,6 T 30,-20", "none", "#ff6b8a", 5, 'stroke-dasharray="6 6"'))
    if name == "next":
        return polygon([(-30, -26), (6, -26), (6, -42), (42, 0), (6, 42), (6, 26), (-30, 26)], W, O, sw)
    if name == "gear":
        teeth = []
        for i in range(8):
            a = i * 45
            teeth.append(rect(-9, -44, 18, 20, 4, W, O, sw).replace("/>", f' transform="rotate({a})"/>'))
        return "".join(teeth) + circle(0, 0, 30, W, O, sw) + circle(0, 0, 11, tone("lilac"), O, 4)
    if name == "close":
        return (path("M -26,-26 L 26,26 M 26,-26 L -26,26", "none", O, 22)
                + path("M -26,-26 L 26,26 M 26,-26 L -26,26", "none", W, 11))
    if name == "face_care":      # a happy face with foam on her head and a bubble beside her
        return (circle(-6, 10, 30, W, O, sw)
                + path("M -20,6 Q -15,0 -10,6 M 2,6 Q 7,0 12,6", "none", O, 4)
                + path("M -16,20 Q -6,30 4,20", "none", O, 4)
                + circle(-22, 18, 5, BLUSH, extra='opacity="0.7"') + circle(12, 18, 5, BLUSH, extra='opacity="0.7"')
                + circle(-20, -22, 12, W, O, 4) + circle(-2, -28, 14, W, O, 4) + circle(14, -20, 10, W, O, 4)
                + circle(32, 4, 10, tone("sky", 0), O, 4) + circle(38, -20, 6, tone("sky", 0), O, 3)
                + circle(29, 1, 3, W))
    if name == "training":       # a dumbbell
        return (rect(-30, -6, 60, 12, 6, W, O, sw) + rect(-44, -24, 16, 48, 6, W, O, sw)
                + rect(28, -24, 16, 48, 6, W, O, sw))
    if name == "practice":       # dancing notes
        return (path("M -20,24 L -20,-26 L 26,-36 L 26,14", "none", O, 14)
                + path("M -20,24 L -20,-26 L 26,-36 L 26,14", "none", W, 6)
                + ellipse(-28, 26, 13, 10, W, O, sw) + ellipse(18, 16, 13, 10, W, O, sw))
    if name == "makeup":         # a lipstick
        return (rect(-16, -4, 32, 42, 6, W, O, sw) + rect(-12, -18, 24, 16, 3, tone("yellow", 0), O, 5)
                + path("M -10,-18 L -10,-34 Q 0,-46 10,-38 L 10,-18 Z", "#ff6b8a", O, 5))
    if name == "dressup":        # a party dress: straps, a bodice, a bow at the waist, a full skirt
        return (path("M -14,-42 L -10,-24 M 14,-42 L 10,-24", "none", O, 10)
                + path("M -14,-42 L -10,-24 M 14,-42 L 10,-24", "none", W, 4)
                + path("M -16,-26 Q 0,-18 16,-26 L 14,-4 L -14,-4 Z", W, O, sw)
                + path("M -14,-4 L 14,-4 Q 30,16 42,36 Q 30,44 14,38 Q 0,46 -14,38 Q -30,44 -42,36 "
                       "Q -30,16 -14,-4 Z", W, O, sw)
                + path("M -22,22 Q -18,30 -24,38 M 0,20 L 0,40 M 22,22 Q 18,30 24,38", "none", O, 3)
                + path("M 0,-4 L -14,-14 L -14,6 Z M 0,-4 L 14,-14 L 14,6 Z", "#ff6b8a", O, 3)
                + circle(0, -4, 4, "#ff6b8a", O, 3))
    if name == "show":           # a microphone with a star
        return (rect(-12, -6, 24, 44, 8, W, O, sw) + circle(0, -22, 22, W, O, sw)
                + path("M -14,-30 L 14,-30 M -16,-20 L 16,-20 M -14,-10 L 14,-10", "none", O, 3)
                + polygon(star_points(30, -34, 14, 0.5), tone("yellow"), O, 3))
    if name == "shield":         # privacy
        return (path("M 0,-42 L 36,-28 Q 36,20 0,42 Q -36,20 -36,-28 Z", W, O, sw)
                + path("M -14,0 L -3,12 L 16,-12", "none", tone("mint", 2), 7))
    if name == "headset":        # support
        return (path("M -32,8 Q -32,-36 0,-36 Q 32,-36 32,8", "none", O, 14)
                + path("M -32,8 Q -32,-36 0,-36 Q 32,-36 32,8", "none", W, 6)
                + rect(-42, -2, 20, 32, 8, W, O, sw) + rect(22, -2, 20, 32, 8, W, O, sw)
                + path("M 32,30 Q 26,42 6,40", "none", O, 4) + circle(4, 40, 5, W, O, 3))
    if name == "gamepad":        # more games
        return (path("M -30,-18 L 30,-18 Q 46,-18 46,4 L 46,14 Q 46,30 32,30 Q 22,30 16,16 L -16,16 "
                     "Q -22,30 -32,30 Q -46,30 -46,14 L -46,4 Q -46,-18 -30,-18 Z", W, O, sw)
                + path("M -26,-6 L -26,10 M -34,2 L -18,2", "none", O, 6)
                + circle(20, -4, 5, "#ff6b8a") + circle(30, 6, 5, tone("sky")))
    if name == "thumb":          # rate us
        return (path("M -30,-2 L -14,-2 L -14,36 L -30,36 Z", W, O, sw)
                + path("M -14,-2 L 2,-36 Q 14,-36 12,-20 L 8,-6 L 30,-6 Q 40,-4 36,8 L 30,30 Q 26,36 18,36 "
                       "L -14,36 Z", W, O, sw))
    raise KeyError(f"no icon named {name!r}")


ICONS = ("home", "music", "music_off", "camera", "star", "heart", "map", "next", "gear", "close",
         "face_care", "training", "practice", "makeup", "dressup", "show", "shield", "headset",
         "gamepad", "thumb")


def icon(name: str, cx: float, cy: float, size: float) -> str:
    """One of ICONS, size units across, centred on (cx, cy)."""
    return at(cx, cy, _icon_body(name), scale=size / 100)
