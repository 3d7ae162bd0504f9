"""Where the face-care screen's things stand, shared by its pictures and its layouts.

Her head is drawn at scale 2 with the centre of her face at (340, 560) of the screen (y up), the
place the makeup step uses too. Every part of her face is cut from a box of face-local units (scale
1, y down, around the centre of her face), so a picture and the sprite that shows it always agree.
"""

FACE = (340, 560)           # screen, y up
SCALE = 2.0

# Boxes in face-local units (x0, y0, x1, y1), y down.
HAIR = (-160, -186, 160, 218)       # every hair layer: neat, back, front, messy, wet
BODY = (-160, -114, 160, 262)       # face, ears, neck and the towel round her shoulders
SKIN = (-100, -112, 100, 116)       # the face alone: the painted layer and the dirt
EYES = (-76, -38, 76, 46)           # both eyes, open or shut, with the glasses' lenses
MOUTH = (-32, 58, 32, 100)          # her smile with the teeth, and the brace on them
BAND = (-132, -168, 132, -52)       # the hair band across the top of her head
GLASSES = (-92, -30, 92, 58)

EYE_X, EYE_Y = 42, 16               # each eye's centre, face-local


def size(box):
    """A box's picture size in screen units."""
    x0, y0, x1, y1 = box
    return round((x1 - x0) * SCALE), round((y1 - y0) * SCALE)


def origin(box):
    """Where the centre of her face falls in a box's picture (y down)."""
    return -box[0] * SCALE, -box[1] * SCALE


def centre(box):
    """Where a sprite anchored at its middle shows its box on the screen (y up)."""
    x0, y0, x1, y1 = box
    return FACE[0] + (x0 + x1) / 2 * SCALE, FACE[1] - (y0 + y1) / 2 * SCALE


def screen(x, y):
    """A face-local point on the screen (y up)."""
    return FACE[0] + x * SCALE, FACE[1] - y * SCALE


# The tool panel: a strip along the bottom of the screen, seven pages one design width apart.
PANEL_H = 232
TOOL_Y = 128                        # the middle row of the tools on each page
PAGES = 7
