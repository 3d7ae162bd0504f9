"""Where the full-body girl of the dress-up and show screens keeps her pieces, shared by their
pictures and their layouts.

She is drawn once, 820 units tall, in a frame of FRAME_W x FRAME_H pixels; every piece (a hair
style, a dress, a pair of shoes) is a picture cut from that frame at its holder's box, so a holder
placed at its box shows any of its pieces where it belongs on her. The show stands the same girl
on the stage at a smaller scale by scaling the "girl" node, not by drawing her again.

Figure units are those of the girl's drawing at scale 1, from the centre of her face, y down
(spotlight_assets.girl). Frame pixels are figure units times S, y down from the frame's top-left.
"""

from spotlight_assets import girl

HEIGHT = 820                       # dress-up: hair top to soles, design units
S = HEIGHT / girl.FIGURE_HEIGHT
FRAME_W, FRAME_H = 560, 880
SOLE_MARGIN = 10                   # frame pixels below her soles
FACE_PX = (FRAME_W / 2, FRAME_H - SOLE_MARGIN - girl.SOLES * S)   # her face centre in the frame

# The girl node stands on its bottom centre; the soles are SOLE_MARGIN above it.
GIRL_ANCHOR = (0.5, 0)
DRESSUP_FEET = (310, 80)           # screen, y up: left of centre, clear of the kind buttons
SHOW_HEIGHT = 600
SHOW_SCALE = SHOW_HEIGHT / HEIGHT
SHOW_FEET = (340, 160)


def girl_position(feet, scale=1.0):
    return (feet[0], feet[1] - SOLE_MARGIN * scale)


# The holders, bottom to top: the order in which the layout stacks them is the order the pieces
# cover each other (back hair behind her, dress over legs, top over bottom, the hand round the
# microphone). Boxes are (left, top, right, bottom) in figure units.
BOXES = {
    "toufa_hou": (-200, -175, 200, 430),
    "shenti":    (-130, 90, 130, 478),
    "xiezi":     (-90, 400, 90, 478),
    "xiayi":     (-150, 196, 150, 462),
    "shangyi":   (-126, 104, 126, 292),
    "lianyiqun": (-176, 104, 176, 452),
    "xianglian": (-74, 100, 74, 232),
    "face":      (-114, -114, 114, 114),
    "toufa":     (-190, -190, 190, 300),
    "erhuan":    (-136, 0, 136, 116),
    "toushi":    (-150, -218, 150, -40),
    "shouchi":   (-40, 60, 170, 290),
    "shou1":     (-150, 130, 150, 320),
    "shou2":     (-150, 130, 150, 320),
}
ORDER = ["toufa_hou", "shenti", "xiezi", "xiayi", "shangyi", "lianyiqun", "xianglian", "face", "toufa",
         "erhuan", "toushi", "shouchi", "shou1", "shou2"]
assert set(ORDER) == set(BOXES)


def box_px(name):
    """The holder's size in frame pixels and its centre in the girl node's space (y up)."""
    x0, y0, x1, y1 = BOXES[name]
    w, h = (x1 - x0) * S, (y1 - y0) * S
    cx = FACE_PX[0] + (x0 + x1) / 2 * S
    cy_down = FACE_PX[1] + (y0 + y1) / 2 * S
    return (round(w), round(h)), (cx, FRAME_H - cy_down)


# Her arms, figure units. Both poses share the upper arms, so the body can carry the top of each
# under the clothes: the arm pieces above the clothes begin ARM_CUT along the upper arm, past the
# end of every sleeve, and the body's part of the arm runs on under them. The right hand (on the
# viewer's right) holds the microphone in front of her in both poses; the left hangs down in the
# first pose and rests on her hip in the second.
SHOULDER_L, SHOULDER_R = (-58, 164), (58, 164)
ARM_W = 22            # skin across an arm; its outline adds the outline width on each side
ARM_CUT = 30          # where the arm pieces take over from the body, along the upper arm
SLEEVE_END = 24       # no short sleeve reaches further down the upper arm than this
HANG_ELBOW, HANG_HAND = (-82, 228), (-86, 292)
HIP_ELBOW, HIP_HAND = HANG_ELBOW, (-56, 262)
MIC_ELBOW, MIC_HAND = (96, 236), (44, 214)
