"""Layouts of the dress-up step: the dressing room, the girl with her holders, the column of
kind buttons and the item list panel."""

from spotlight_assets import pack, layout as L

from _outfit_geometry import DRESSUP_FEET, girl_position
from _outfit_girl import girl_node

C = "common/"
U = "5/ui/"

pack.layout(C + "5_bj.csb", L.root([L.sprite("bj", "5/bj.png", (340, 512))]))

# The screen: the girl, and a few sparkles that twinkle round her while she waits. The timeline
# never touches "girl": the show drags and turns her.
SPARKLES = [(120, 820, 0), (560, 760, 40), (90, 380, 80), (590, 300, 20)]
screen = L.root([
    *[L.sprite(f"xing{i}", "5/xing.png", (x, y), opacity=0) for i, (x, y, _) in enumerate(SPARKLES, 1)],
    girl_node(girl_position(DRESSUP_FEET)),
])
LOOP = 160
tracks = []
for i, (_, _, start) in enumerate(SPARKLES, 1):
    tracks.append(L.track(f"xing{i}", "opacity", L.key(0, 0), L.key(start, 0, "inOut"), L.key(start + 30, 230, "inOut"),
                          L.key(start + 60, 0), L.key(LOOP, 0)))
    tracks.append(L.track(f"xing{i}", "scale", L.key(0, [0.6, 0.6]), L.key(start, [0.6, 0.6], "out"),
                          L.key(start + 30, [1.1, 1.1], "in"), L.key(start + 60, [0.6, 0.6]), L.key(LOOP, [0.6, 0.6])))
pack.layout(C + "5.csb", L.document(screen, duration=LOOP, tracks=tracks))

# The kind buttons: one column at the right edge, top to bottom in the order of the kinds, on a
# cream rail. Slid left when a kind is chosen, it leaves the right edge to the list: it stands far
# enough in that, slid, the whole rail is clear of the list's card.
KINDS = ["toufa", "lianyiqun", "xiezi", "toushi", "erhuan", "xianglian", "shouchi", "shangyi", "xiayi"]
# The top button stays below the bar's next button on every shape of screen, a tablet too.
COLUMN_X, TOP_Y, STEP = 606, 758, 86
pack.layout(C + "5_ui.csb", L.root([
    L.sprite("tool_bg", U + "tool_bg.png", (COLUMN_X, TOP_Y - STEP * 4 - 2)),
    L.node("tool", children=[L.node("tool1", children=[
        L.sprite(kind, f"{U}btn_{kind}.png", (COLUMN_X, TOP_Y - i * STEP)) for i, kind in enumerate(KINDS)])]),
]))

# The list: a card at the right edge whose cream page holds the scrolling column of items.
LIST_X, LIST_CY, LIST_H = 530, 450, 820
pack.layout(C + "5_list.csb", L.root([
    L.sprite("bg", U + "list_bg.png", (LIST_X, LIST_CY), anchor=(0, 0.5)),
    L.node("quyu", (LIST_X + 18, LIST_CY - LIST_H / 2 + 24), size=(132, LIST_H - 48)),
]))
