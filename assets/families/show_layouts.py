"""Layouts of the show: the stage behind, and in front the two spotlights sweeping over the girl,
the light pooled at her feet and sparkles in the air."""

from spotlight_assets import pack, layout as L

from _outfit_geometry import SHOW_FEET, SHOW_SCALE, girl_position
from _outfit_girl import girl_node

C = "common/"
P = "6/"

pack.layout(C + "6_bj.csb", L.root([L.sprite("bj", P + "bj.png", (340, 512))]))

# The stage fits inside the window: on a 4:3 tablet its frame fills the height, on a phone its
# width with room above and below. The lamps hang inside the frame, so a tablet shows them, from
# pipes that reach up past the top of the tallest phone.
LAMPS = {"deng1": (110, 930, -30), "deng2": (570, 930, 30)}
SPARKLES = [(170, 760, 0), (520, 700, 50), (240, 420, 90), (470, 360, 25)]
screen = L.root([
    L.sprite("guang", P + "guang.png", (SHOW_FEET[0], SHOW_FEET[1] + 6), opacity=200),
    *[L.sprite(f"{name}_gan", P + "gan.png", (x, y + 20), anchor=(0.5, 0)) for name, (x, y, r) in LAMPS.items()],
    *[L.sprite(name, P + "guangshu.png", (x, y), anchor=(0.5, 1), rotation=r, opacity=190)
      for name, (x, y, r) in LAMPS.items()],
    *[L.sprite(f"{name}_deng", P + "deng.png", (x, y + 20), rotation=r) for name, (x, y, r) in LAMPS.items()],
    *[L.sprite(f"xing{i}", P + "xing.png", (x, y), opacity=0) for i, (x, y, _) in enumerate(SPARKLES, 1)],
    girl_node(girl_position(SHOW_FEET, SHOW_SCALE), SHOW_SCALE),
])
# The loop sweeps the beams to and fro and twinkles the sparkles; the girl is the player's to drag
# and turn, so no track touches her.
LOOP = 240
tracks = [
    # Each beam leans in towards her and sweeps over her and back.
    L.track("deng1", "rotation", L.key(0, -30, "inOut"), L.key(120, -10, "inOut"), L.key(LOOP, -30)),
    L.track("deng2", "rotation", L.key(0, 30, "inOut"), L.key(120, 10, "inOut"), L.key(LOOP, 30)),
    L.track("guang", "opacity", L.key(0, 200, "inOut"), L.key(60, 255, "inOut"), L.key(120, 200, "inOut"),
            L.key(180, 255, "inOut"), L.key(LOOP, 200)),
]
for i, (_, _, start) in enumerate(SPARKLES, 1):
    tracks.append(L.track(f"xing{i}", "opacity", L.key(0, 0), L.key(start, 0, "inOut"), L.key(start + 30, 240, "inOut"),
                          L.key(start + 60, 0), L.key(LOOP, 0)))
pack.layout(C + "6.csb", L.document(screen, duration=LOOP, tracks=tracks))
