"""Measures the makeup step's pictures and layouts share.

The face close-up is her head at scale 2 (face 384 wide), centred at (340, 560) of the 680 x 1024
design, as on the face-care screen. "face" is a square node of FACE_BOX units centred on the
centre of her face; every painted layer is a sprite inside it whose picture is cut from the same
drawing at the same scale, so a pixel of a layer's picture lies exactly over the pixel of the
face it paints. The saved face is that square: a holder that wears it ("girl" / "face" in the
dress-up and show layouts) is a square centred on the girl's face centre, FACE_BOX / 384 times her
face width across.
"""

import math

HEAD_SCALE = 2                 # head units to picture pixels
FACE_CENTRE = (340, 560)       # design units, y up
FACE_BOX = 456                 # the "face" node's side; its centre is the face centre
FACE_WIDTH = 192 * HEAD_SCALE  # 384

# Each layer: its rectangle in head units around the face centre (x0, y0, x1, y1), y down, in
# the order the layers are stacked over the bare face. Sizes come out even in pixels, so every
# layer sits on whole pixels of the face.
LAYERS = {
    "saihong": (-92, 28, 92, 72),     # both cheeks
    "yanying": (-80, -34, 80, 22),    # the lids, under the eyes
    "yanxian": (-84, -22, 84, 6),     # the line along the lashes, with its wing
    "jiemao": (-88, -36, 88, 6),      # lashes
    "meimao": (-66, -44, 66, -14),    # brows
    "kouhong": (-28, 60, 28, 94),     # lips
}
# The lens holder over both eyes; the lens pictures are its size.
LENS = (-62, -10, 62, 42)


def px_rect(rect):
    """(x0, y0, w, h) in pixels of the face picture, y down from its top left."""
    x0, y0, x1, y1 = rect
    half = FACE_BOX / 2
    return (half + x0 * HEAD_SCALE, half + y0 * HEAD_SCALE, (x1 - x0) * HEAD_SCALE, (y1 - y0) * HEAD_SCALE)


def node_centre(rect):
    """Where a sprite of that rectangle is centred inside "face", in node units (y up)."""
    x, y, w, h = px_rect(rect)
    return (x + w / 2, FACE_BOX - (y + h / 2))


# ---- the tool panel ---------------------------------------------------------------------------
# The dragged copy hangs with the finger at 80 % of its width and 20 % of its height, and the
# brush works at the finger plus a fixed share of the tool's size (turned by the angle it is held
# at). TIP is where that working point lies in the tool's own picture (y up, units of its
# content size); the tool's tip is drawn to end exactly there.
HELD_ANCHOR = (0.8, 0.2)


def tip_point(w, h, factor, tilted):
    """The working point in the tool's node space: at 0 degrees (-f w, f h) from the finger; held
    at -30 degrees, f h along the tool's own upright axis turned 30 degrees to the left."""
    ax, ay = HELD_ANCHOR[0] * w, HELD_ANCHOR[1] * h
    if not tilted:
        return (ax - factor * w, ay + factor * h)
    wx, wy = -factor * h * 0.48234790563583374, factor * h * 0.8084487915039062
    c, s = math.cos(math.radians(30)), math.sin(math.radians(30))
    # back from the window's turn to the tool's own axes
    return (ax + wx * c + wy * s, ay - wx * s + wy * c)


# Painting tools: content size of the tool's picture, the factor of its offset, whether it is
# held at -30 degrees.
TOOLS = {
    "meimao": ((150, 150), 0.8, False),
    "yanxian": ((96, 96), 1.34, False),
    "jiemao": ((52, 170), 0.95, True),
    "yanying": ((130, 130), 0.94, False),
    "kouhong": ((92, 130), 1.08, True),
    "saihong": ((140, 140), 0.94, False),
}

TRAY_H = 250          # the tray the tools lie on, along the bottom
# Where a swipe on the tray turns the page: all of it but its left end, where a tablet's bar puts
# its more-games button over the tray.
SWIPE_X = 105

# The list panel on the right: its background and the area its column of icons fills.
LIST_CENTRE = (606, 545)
LIST_BG = (140, 520)
LIST_AREA = (124, 480)
ICON = 96             # list icon pictures; the list gives each 1.28 times that

# Her hair and shoulders around the close-up: picture sizes and where the face centre lies in
# them (y down).
HAIR_W, HAIR_H = 600, 720
HAIR_CX, HAIR_CY = 300, 330
BODY_W, BODY_H = 720, 260
BODY_FACE_Y = -170
MIRROR = 760          # the mirror behind her head, its centre MIRROR_RISE above her face
MIRROR_RISE = 100


def tool_frame(kind):
    """The tool's picture size, the point its handle ends at and the tip (y down, picture units)."""
    (w, h), factor, tilted = TOOLS[kind]
    tx, ty = tip_point(w, h, factor, tilted)
    tip = (tx, h - ty)
    handle = (tx, h - 6) if tilted else (w - 8, h - 8)
    return w, h, handle, tip


TIP_NAMES = {"meimao": "meibise", "yanxian": "yanxianse", "jiemao": "jiemaose", "yanying": "yanyingse",
             "kouhong": "kouhongse", "saihong": "saihongse"}
TIP_BOX = 80  # the tip pictures' side


def tip_box(kind):
    """Where the tip picture of a tool sits: its centre in the tool picture (y down)."""
    w, h, handle, tip = tool_frame(kind)
    L = math.dist(handle, tip)
    ux, uy = (tip[0] - handle[0]) / L, (tip[1] - handle[1]) / L
    # The box is centred a little back from the very end, so the end lies inside it.
    back = TIP_BOX / 2 - 6 if kind != "yanxian" else TIP_BOX / 2
    return (tip[0] - ux * back, tip[1] - uy * back)


