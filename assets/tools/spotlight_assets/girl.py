"""The girl: one drawing, used on every screen, so she is the same girl everywhere.

Her head is drawn around the centre of her face (between the eyes, a little below) with a face
half-width of 100 units at scale 1; her whole figure stands on its feet. Both take a Look, so a
step can change hair, lips or dress without redrawing her.

    svg.doc(400, 640, girl.figure(200, 630, 600, Look(dress="sky")))
"""

from __future__ import annotations

from dataclasses import dataclass

from . import svg
from .svg import OUTLINE, SKIN, BLUSH, WHITE

# At scale 1 the figure reaches from the top of her hair (-152) to the soles of her shoes (+470),
# measured from the centre of her face: about two heads tall, which keeps her face large enough
# for the face-care and makeup steps to work on.
HAIR_TOP = -152
SOLES = 470
FIGURE_HEIGHT = SOLES - HAIR_TOP


# Her outlines at scale 1 around the centre of her face, for steps that draw her hair or her skin
# in layers of their own (wet hair, a face mask) and must match her exactly.
BACK_HAIR_PATH = ("M -118,-20 C -132,-118 -64,-152 0,-152 C 64,-152 132,-118 118,-20 "
                  "C 124,60 146,138 124,196 C 100,214 66,196 56,160 L -56,160 "
                  "C -66,196 -100,214 -124,196 C -146,138 -124,60 -118,-20 Z")
FACE_PATH = ("M -96,-12 C -96,-84 -54,-108 0,-108 C 54,-108 96,-84 96,-12 "
             "C 96,52 56,110 0,112 C -56,110 -96,52 -96,-12 Z")
BANGS_PATH = ("M -108,-4 C -116,-102 -52,-138 0,-138 C 52,-138 116,-102 108,-4 "
              "C 98,-46 82,-62 60,-60 C 48,-82 26,-90 8,-88 C 0,-62 -38,-50 -62,-56 "
              "C -84,-58 -100,-40 -108,-4 Z")


@dataclass(frozen=True)
class Look:
    hair: tuple[str, str, str] = svg.HAIR       # light, base, deep
    lips: str = "#ff7aa2"
    eyes: tuple[str, str, str] = svg.EYE
    dress: str = "pink"                         # a palette hue
    shoes: str = "lilac"
    smile: bool = True
    blush: float = 0.55                         # opacity of the cheeks
    clip: str = "yellow"                        # the star in her hair; "" for none


def _back_hair(look: Look) -> str:
    defs, fill = svg.vgrad(look.hair[1], look.hair[2])
    return defs + svg.path(BACK_HAIR_PATH, fill, OUTLINE, svg.OUTLINE_W)


def face_skin(look: Look = Look()) -> str:
    """Her face and ears without eyes, nose or mouth, the cheeks at look.blush."""
    return _face(look)


def back_hair(look: Look = Look()) -> str:
    return _back_hair(look)


def bangs(look: Look = Look()) -> str:
    return _bangs(look)


def _face(look: Look) -> str:
    defs, fill = svg.rgrad(SKIN[0], SKIN[1], 0.45, 0.3)
    face = FACE_PATH
    parts = [defs,
             svg.ellipse(-96, 12, 15, 21, SKIN[1], OUTLINE, svg.OUTLINE_W),
             svg.ellipse(96, 12, 15, 21, SKIN[1], OUTLINE, svg.OUTLINE_W),
             svg.path(face, fill, OUTLINE, svg.OUTLINE_W),
             svg.ellipse(-58, 50, 17, 10, BLUSH, extra=f'opacity="{look.blush:g}"'),
             svg.ellipse(58, 50, 17, 10, BLUSH, extra=f'opacity="{look.blush:g}"')]
    return "".join(parts)


def eyeball(x: float, look: Look, mirror: bool) -> str:
    """The eye itself (iris, pupil and glints) centred at (x, 16), without its lashes or brow."""
    s = -1 if mirror else 1
    defs, fill = svg.vgrad(look.eyes[2], look.eyes[0], look.eyes[1])
    return (defs
            + svg.ellipse(x, 16, 18, 23, fill, OUTLINE, 3)
            + svg.circle(x, 18, 8, look.eyes[2])
            + svg.circle(x - 6 * s, 7, 6.5, WHITE)
            + svg.circle(x + 6 * s, 24, 3, WHITE, extra='opacity="0.9"'))


def lash_line(x: float, mirror: bool) -> str:
    """The path of the lash line over the eye at x: it flicks outwards, away from the nose."""
    s = -1 if mirror else 1
    return f"M {x + 21 * s:g},0 Q {x:g},-15 {x - 21 * s:g},-1 L {x - 29 * s:g},-9"


def brow_line(x: float, mirror: bool) -> str:
    """The path of the brow over the eye at x."""
    s = -1 if mirror else 1
    return f"M {x - 14 * s:g},-24 Q {x:g},-32 {x + 14 * s:g},-26"


def closed_lash_line(x: float, mirror: bool) -> str:
    """The lash line of the shut eye at x: a curve down from one side of the eye to the other,
    with the open lash line's flick at its outer corner."""
    s = -1 if mirror else 1
    return f"M {x + 19.5 * s:g},16 Q {x:g},36 {x - 19.5 * s:g},16 L {x - 27 * s:g},9"


def closed_eyeball(x: float, mirror: bool) -> str:
    """The eye at x shut: the lid fills the open eye's shape down to the lash line, so it covers
    exactly what the open eye did, with a few lashes at its outer half."""
    s = -1 if mirror else 1
    defs, lid = svg.vgrad("#f9cab2", SKIN[1])  # a shade between her skin and its shadow
    shape = f"M {x + 19.5:g},16 A 19.5 24.5 0 0 0 {x - 19.5:g},16 Q {x:g},36 {x + 19.5:g},16 Z"
    lashes = "".join(svg.path(f"M {x - dx * s:g},{y:g} l {-ox * s:g},7", "none", OUTLINE, 3)
                     for dx, y, ox in ((3, 26, 1), (10, 24, 3), (16, 20.5, 5)))
    return (defs + svg.path(shape, lid, SKIN[2], 2)
            + svg.path(f"M {x - 12:g},2 Q {x:g},-6 {x + 12:g},2", "none", WHITE, 3, 'opacity="0.5"')
            + svg.path(closed_lash_line(x, mirror), "none", OUTLINE, 6) + lashes)


def _eye(x: float, look: Look, mirror: bool) -> str:
    return (eyeball(x, look, mirror)
            + svg.path(lash_line(x, mirror), "none", OUTLINE, 6)
            + svg.path(brow_line(x, mirror), "none", look.hair[2], 4))


NOSE = "M -4,44 Q 0,48 4,44"
SMILE = "M -20,70 Q 0,92 20,70 Q 0,80 -20,70 Z"


def _mouth(look: Look) -> str:
    d = SMILE if look.smile else "M -14,76 Q 0,82 14,76 Q 0,72 -14,76 Z"
    return (svg.path(NOSE, "none", SKIN[2], 3)
            + svg.path(d, look.lips, OUTLINE, 3)
            + svg.ellipse(-6, 74, 5, 2, WHITE, extra='opacity="0.6"'))


def _bangs(look: Look) -> str:
    defs, fill = svg.vgrad(look.hair[0], look.hair[1])
    d = BANGS_PATH
    shine = svg.path("M -60,-112 Q -20,-128 24,-118", "none", WHITE, 6, 'opacity="0.45"')
    clip = svg.star(72, -104, 24, look.clip, rotate=12) if look.clip else ""
    return defs + svg.path(d, fill, OUTLINE, svg.OUTLINE_W) + shine + clip


def head(cx: float, cy: float, scale: float = 1.0, look: Look = Look(), back: bool = True) -> str:
    """Her head, the centre of the face at (cx, cy); at scale 1 the face is 192 units wide and
    the hair spans 292 x 360. back=False leaves out the long hair behind her (figure() draws it
    under her body)."""
    return svg.at(cx, cy, _back_hair(look) if back else "", _face(look), _eye(-42, look, False),
                  _eye(42, look, True), _mouth(look), _bangs(look), scale=scale)


def _dress(look: Look) -> str:
    hue = look.dress
    defs, fill = svg.vgrad(svg.tone(hue, 0), svg.tone(hue, 1))
    bodice = "M -46,130 L 46,130 L 52,218 L -52,218 Z"
    skirt = "M -52,212 L 52,212 C 80,250 108,290 118,326 Q 0,350 -118,326 C -108,290 -80,250 -52,212 Z"
    frill = " ".join(f"M {x:g},330 q 14,16 28,0" for x in range(-112, 112, 28))
    return (defs + svg.path(skirt, fill, OUTLINE, svg.OUTLINE_W)
            + svg.path(frill, "none", WHITE, 5, 'opacity="0.8"')
            + svg.path(bodice, fill, OUTLINE, svg.OUTLINE_W)
            + svg.path("M -52,214 L 52,214", "none", svg.tone(hue, 2), 10)
            + svg.heart(0, 170, 30, "yellow")
            + svg.sparkle(-70, 290, 9, WHITE, 0.9) + svg.sparkle(64, 270, 7, WHITE, 0.9))


def _limbs(look: Look) -> str:
    skin = SKIN[1]
    legs = (svg.rect(-40, 330, 26, 110, 12, skin, OUTLINE, svg.OUTLINE_W)
            + svg.rect(14, 330, 26, 110, 12, skin, OUTLINE, svg.OUTLINE_W))
    shoes_defs, shoe = svg.vgrad(svg.tone(look.shoes, 0), svg.tone(look.shoes, 2))
    shoes = (shoes_defs + svg.path("M -50,430 L -10,430 Q -6,470 -16,470 L -60,470 Q -66,446 -50,430 Z",
                                   shoe, OUTLINE, svg.OUTLINE_W)
             + svg.path("M 50,430 L 10,430 Q 6,470 16,470 L 60,470 Q 66,446 50,430 Z",
                        shoe, OUTLINE, svg.OUTLINE_W))
    # One arm waves, the other rests on the skirt: a greeting pose for the home screen.
    arms = (svg.path("M -44,140 Q -92,200 -82,262", "none", OUTLINE, 30)
            + svg.path("M -44,140 Q -92,200 -82,262", "none", skin, 22)
            + svg.circle(-82, 266, 15, skin, OUTLINE, svg.OUTLINE_W)
            + svg.path("M 44,140 Q 96,110 112,52", "none", OUTLINE, 30)
            + svg.path("M 44,140 Q 96,110 112,52", "none", skin, 22)
            + svg.circle(114, 44, 15, skin, OUTLINE, svg.OUTLINE_W))
    neck = svg.rect(-16, 100, 32, 40, 10, SKIN[2], OUTLINE, 3)
    return legs + shoes + arms + neck


def figure(cx: float, feet_y: float, height: float, look: Look = Look()) -> str:
    """The whole girl, standing on (cx, feet_y), height units from hair to soles."""
    scale = height / FIGURE_HEIGHT
    face_y = feet_y - SOLES * scale
    shadow = svg.ellipse(cx, feet_y - 2, 90 * scale, 14 * scale, "#000000", extra='opacity="0.12"')
    body = svg.at(cx, face_y, _back_hair(look), _limbs(look), _dress(look), scale=scale)
    return shadow + body + head(cx, face_y, scale, look, back=False)


def face(look: Look = Look()) -> str:
    """Her face alone (skin, ears, cheeks), scale 1 around its centre, without eyes or mouth."""
    return _face(look)


def eyes(look: Look = Look()) -> str:
    """Both open eyes with their brows, scale 1 around the centre of her face."""
    return _eye(-42, look, False) + _eye(42, look, True)


def closed_eyes(look: Look = Look()) -> str:
    """Both eyes shut with their brows, scale 1 around the centre of her face: each lid covers
    exactly the open eye it stands for."""
    return "".join(closed_eyeball(x, m) + svg.path(brow_line(x, m), "none", look.hair[2], 4)
                   for x, m in ((-42, False), (42, True)))


def bangs(look: Look = Look()) -> str:
    """The hair over her forehead with the star clip, scale 1 around the centre of her face."""
    return _bangs(look)


def mouth(look: Look = Look()) -> str:
    """Her nose and mouth, scale 1 around the centre of her face."""
    return _mouth(look)


def framed_face(cx, cy, r, ring=6):
    """Her face in a round frame; the frame cuts her long hair off, so her head needs no
    shoulders under it. Used wherever a picture means "you", from the curtain to the map."""
    clip = svg._id("framed_face", cx, cy, r)
    defs, fill = svg.vgrad(svg.tone("sky", 0), svg.tone("pink", 0))
    return (defs + svg.circle(cx, cy, r, fill)
            + f'<defs><clipPath id="{clip}"><circle cx="{cx:g}" cy="{cy:g}" r="{r:g}"/></clipPath></defs>'
            + f'<g clip-path="url(#{clip})">' + head(cx, cy + r * 0.12, r / 150, Look()) + "</g>"
            + svg.circle(cx, cy, r, "none", OUTLINE, ring)
            + svg.circle(cx, cy, r - ring, "none", WHITE, ring * 0.66, 'opacity="0.8"'))
