"""Sizes and places shared by the side services' pictures and layouts (design units, y up)."""

SLOT = 110                 # an app's icon slot; the downloaded picture is scaled to cover it
CUP = (150, 190)           # a trophy in the room
ROW = (680, 176)           # a row of five slots on the wall
ROW_BOARD = 14             # the row's board stands this far in from each end of the row
ROW_INSET = 20             # and the slots this far in from the board's edge, clear of its frame
# The five slots' centres across a row, evenly spread over the board's inside.
_first = ROW_BOARD + ROW_INSET + SLOT / 2
ROW_XS = [_first + i * (ROW[0] - 2 * _first) / 4 for i in range(5)]
LABEL_GAP = 8              # between the names of two neighbouring slots

# The five trophies: (id, hue, emblem, place in the room). Ids are the tags the code matches.
TROPHIES = [
    (1, "yellow", "star", (150, 420)),
    (2, "pink", "heart", (340, 420)),
    (3, "sky", "music", (530, 420)),
    (4, "lilac", "dressup", (245, 700)),
    (5, "mint", "show", (435, 700)),
]


def pill_icon(picture):
    """The icon of a pill button, a picture of its own so that it can stand on either side of the
    label: "apps/btn_more.png" has "apps/btn_more_icon.png"."""
    return picture[:-len(".png")] + "_icon.png"
