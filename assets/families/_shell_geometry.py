"""Where the shell's pieces stand, shared by the pictures that draw them and the layouts that
place them."""

# The map's stations: (level number, icon, hue, centre on the 680 x 1024 map, y up).
STATIONS = [
    (1, "face_care", "sky", (170, 190)),
    (2, "training", "mint", (490, 320)),
    (3, "practice", "lilac", (200, 470)),
    (4, "makeup", "pink", (480, 610)),
    (5, "dressup", "peach", (210, 730)),
    (6, "show", "yellow", (510, 900)),
]
STATION_R = 62          # radius of a station's badge
STEP_BELOW = 80         # the step label's centre sits this far under its station's centre

# The game's name on the logo picture: its left, its top (picture rows, y down), width and height.
# The logo's words layout stands the tagline on the name's ribbon from the same numbers.
LOGO_TITLE = (125, 140, 430, 200)

# The home screen's girl. The code stands her picture on the window's bottom edge, so her soles
# are drawn this far above its bottom: on the stage's floor, above the row of corner buttons
# (rate, privacy) that would otherwise hide her shoes.
HOME_GIRL_FEET = 125
GIRL_PICTURE = (360, 600 + HOME_GIRL_FEET)
GIRL_FEET = 600  # in the picture's own y-down space

# The home screen's curtains, which stand on the bottom edge too: tall enough to reach above the
# top of the tallest phone (about 1600 units at 21:9), and reaching 200 units past the frame's side
# so that a tablet's wider screen shows no gap beside them. Their centres in design x.
CURTAIN = (380, 1700)
CURTAIN_X = (-10, 690)
STAGE_W = 1100          # the stage's floor, centred on the frame, likewise wider than it

# The consent dialog's own sky: a 4:3 tablet's width and a 21:9 phone's height, with room to spare,
# in the dialog's units (it is fitted inside the window).
CONSENT_SKY = (840, 1700)
