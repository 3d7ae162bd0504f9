"""Sizes and places shared by the rewards' pictures and layouts (design units, y up)."""

MEDAL = (160, 200)          # a medal with its ribbon; the panel shows it at MEDAL_SCALE
MEDAL_SCALE = 0.7           # the code's squash of a tapped medal comes back to this scale
CARD = (300, 420)           # a card's face and back at full size: the size it shows enlarged
CARD_SCALE = 0.42           # the cards in the collection's grid
DAY = (150, 190)            # a day of the daily panel; day 7 is twice as wide

# The medals of the panel, four in a row, three rows: (tag, centre).
MEDAL_XS = (130, 263, 397, 530)
MEDAL_YS = (680, 530, 380)
MEDAL_PLACES = [(r * 4 + c + 1, (x, y)) for r, y in enumerate(MEDAL_YS) for c, x in enumerate(MEDAL_XS)]

CARD_XS = (130, 263, 397, 530)
CARD_YS = (775, 565, 355)
CARD_PLACES = [(r * 4 + c + 1, (x, y)) for r, y in enumerate(CARD_YS) for c, x in enumerate(CARD_XS)]

# Days 1 to 6 in two rows of three, day 7 across the bottom.
DAY_PLACES = [(1, (170, 690)), (2, (340, 690)), (3, (510, 690)),
              (4, (170, 480)), (5, (340, 480)), (6, (510, 480)), (7, (340, 265))]

# Twelve medals: (level, hue, emblem). Emblems are svg icons or the drawings of the rewards' art.
MEDALS = [(1, "yellow", "star"), (2, "pink", "heart"), (3, "sky", "face_care"), (4, "mint", "training"),
          (5, "lilac", "practice"), (6, "pink", "makeup"), (7, "peach", "dressup"), (8, "yellow", "show"),
          (9, "sky", "crown"), (10, "mint", "flower"), (11, "lilac", "diamond"), (12, "yellow", "trophy")]
