"""Where the practice screens' pieces stand, shared by their pictures and layouts (design units,
y up, as the game places them)."""

# The piano: three lanes side by side, each a column the notes fall down (lane coordinates run
# from y 1024 at the top to 0 at the bottom), with its key standing where a note is perfect.
LANE_W = 150
LANE_H = 1024
LANE_GLASS_TOP = 84  # picture rows (y down) above the glass: the progress bar's room
LANE_X = (115, 265, 415)
KEY_W, KEY_H = 140, 112
KEY_Y = 159          # the middle of the band 103..215 in which a caught note is perfect
NOTE = 92            # a note picture's size: it overlaps the key from y 58 to 260

# The dance studio: the girl stands in the middle of the floor, below the band of the circles.
GIRL_X, GIRL_FEET, GIRL_H = 340, 70, 420
TARGET = 84          # a circle's target
RING = 230           # its ring at scale 1; at 0.34 it hugs the target's edge (the game places the
                     # circles of a wave so that rings of this size never overlap)
