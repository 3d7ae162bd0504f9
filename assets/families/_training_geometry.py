"""Where the training screen's things stand, shared by its pictures and its layouts.

The girl is 700 units tall with her feet at (340, 120) of the screen (y up). Her pose pictures are
all cut from the same frame of the screen, so a layout shows any of them at one place and a
movement never jumps between two pictures.
"""

FEET = (340, 120)           # screen, y up
HEIGHT = 700
# The frame every pose picture is cut from, in picture space (y down) of the 680 x 1024 screen.
FRAME_X, FRAME_TOP, FRAME_W, FRAME_H = 0, 70, 680, 890
FRAME_BOTTOM = FRAME_TOP + FRAME_H
# A sprite anchored at its bottom centre here shows its frame where it was cut from.
POSE_AT = (FRAME_X + FRAME_W / 2, 1024 - FRAME_BOTTOM)
POSE_ANCHOR = (0.5, 0)

DOT = 64                    # a dot of a hint, its picture's side
