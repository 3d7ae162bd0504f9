"""Where the shell's pieces stand, shared by the pictures that draw them and the layouts that
place them."""

# The map's stations: (level number, icon, hue, centre on the 680 x 1024 map, y up).
STATIONS = [
    (1, "face_care", "sky", (170, 190)),
    (2, "training", "mint", (490, 320)),
    (3, "practice", "lilac", (200, 470)),
    (4, "makeup", "pink", (480, 610)),
    (5, "dressup", "peach", (210, 760)),
    (6, "show", "yellow", (470, 900)),
]
STATION_R = 62          # radius of a station's badge
STEP_BELOW = 80         # the step label's centre sits this far under its station's centre

GIRL_PICTURE = (360, 640)   # the home screen's girl, feet 40 units above the picture's bottom
GIRL_FEET = 600
