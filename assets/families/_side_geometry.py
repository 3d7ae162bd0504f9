"""Sizes and places shared by the side services' pictures and layouts (design units, y up)."""

SLOT = 110                 # an app's icon slot; the downloaded picture is scaled to cover it
CUP = (150, 190)           # a trophy in the room
ROW = (680, 176)           # a row of five slots on the wall

# The five trophies: (id, hue, emblem, place in the room). Ids are the tags the code matches.
TROPHIES = [
    (1, "yellow", "star", (150, 420)),
    (2, "pink", "heart", (340, 420)),
    (3, "sky", "music", (530, 420)),
    (4, "lilac", "dressup", (245, 700)),
    (5, "mint", "show", (435, 700)),
]
