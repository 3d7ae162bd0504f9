"""Layouts of the training step: the gym, the screen with the girl, her mat, the five dotted hints
and the progress bar, and the nine movements she plays in "animate"."""

from spotlight_assets import pack, layout as L

from _training_geometry import POSE_AT, POSE_ANCHOR, DOT

C = "common/"
P = "2/"

pack.layout(C + "2_bj.csb", L.root([L.sprite("bj", P + "bj.png", (340, 512))]))

# ---- the hints: each group's dots in tracing order, drawn along the movement they start -----------
# Positions are screen units (y up) around the girl, who stands on (340, 120) with her face at
# (340, 649). The first dot of a path sits where the movement begins, clear of her hair (which
# reaches about 132 units either side of her face's middle).
HINTS = {
    # forward bend: from beside her head, over her shoulder and down in front of her
    "tishi1": [(515, 768), (595, 682), (602, 596), (605, 510), (600, 420)],
    # stand up from the bend: the same way back, up to beside her head
    "tishi5": [(600, 420), (605, 510), (602, 596), (595, 682), (515, 768)],
    # crawl: shown while she lies on the mat, so it runs above her head, from behind her to in front
    "tishi6": [(160, 580), (250, 580), (340, 580), (430, 580), (520, 580), (610, 580)],
    # back bend: from beside her head backwards and down behind her
    "tishi3": [(160, 768), (163, 670), (160, 570), (165, 470)],
    # leg raise: from her foot forwards and up to the height of her hips
    "tishi4": [(400, 160), (495, 200), (580, 285), (605, 380), (605, 480)],
}
# The bar's strip (docs/art-style.md) stays clear: no dot left of x 147 above the bar's lowest
# button, none under its top row (the unfolded row reaches past the middle, into the next
# button's corner on a tall phone).
for _name, _dots in HINTS.items():
    for _x, _y in _dots:
        assert _x - DOT / 2 >= 115 or _y + DOT / 2 <= 160, f"{_name}: {(_x, _y)} under the bar's column"
        assert _y + DOT / 2 <= 800, f"{_name}: {(_x, _y)} under the bar's top row"
# A finger on a dot reaches 50 units around it, a dot is 64 wide: dots this far apart along one
# axis are lit one at a time, each where the finger really is.
REACH = 50 + DOT / 2
for _name, _dots in HINTS.items():
    for _i, (_x, _y) in enumerate(_dots):
        for _u, _v in _dots[_i + 1:]:
            assert max(abs(_u - _x), abs(_v - _y)) > REACH, f"{_name}: dots at {(_x, _y)} and {(_u, _v)} overlap"


def hint(name, dots):
    cx = sum(x for x, _ in dots) / len(dots)
    cy = sum(y for _, y in dots) / len(dots)
    # The group sits at the path's middle, so it pops in from there. The ring keeps its own
    # opacity: the dot itself stays invisible until it is traced, its ring under it shows the way.
    return L.node(name, (cx, cy), [
        L.sprite(f"dian{i}", P + "dot.png", (x - cx, y - cy), cascadeOpacity=False,
                 children=[L.sprite("ring", P + "dot_ring.png", (32, 32), z=-1)])
        for i, (x, y) in enumerate(dots, 1)])


screen = L.root([
    L.sprite("dian", P + "dian.png", (340, 110)),
    L.sprite("zhengmian", P + "girl_front.png", POSE_AT, anchor=POSE_ANCHOR),
    L.node("animate"),
    *[hint(name, dots) for name, dots in HINTS.items()],
    L.node("jindu", (310, 955), [
        L.sprite("di", P + "jindu_di.png", (0, 0)),
        L.node("pro", type="LoadingBar", picture=P + "jindu_pro.png", anchor=(0.5, 0.5), size=(340, 44),
               percent=0),
        L.sprite("star", P + "jindu_star.png", (192, 4)),
    ]),
])

# The screen's loop: she breathes while she waits and the bar's star twinkles. Nothing here touches
# a dot, its ring or a group: the code makes the dot to trace next beckon, which is the step's state.
LOOP = 120
tracks = [L.track("zhengmian", "scale", L.key(0, [1, 1], "inOut"), L.key(60, [1.01, 1.018], "inOut"),
                  L.key(LOOP, [1, 1]))]
tracks.append(L.track("jindu/star", "rotation", L.key(0, -10, "inOut"), L.key(60, 10, "inOut"), L.key(LOOP, -10)))
pack.layout(C + "2.csb", L.document(screen, duration=LOOP, tracks=tracks))

# ---- the movements: the girl's pose pictures in turn, each file's timeline named after it ---------
# Frames at 60 a second; each movement lasts as long as it is shown before the next takes over.
MOVEMENTS = {
    "2_zhuanshen_animate": [(0, "front"), (5, "side"), (10, "side")],
    "2_wanyao_1_animate": [(0, "side"), (22, "bend1"), (48, "bend2"), (92, "bend3"), (116, "bend2"), (144, "bend2")],
    "2_wanyao_2_animate": [(0, "bend2"), (12, "bend3"), (24, "bend2"), (30, "bend2")],
    "2_wanyao_qili_animate": [(0, "bend2"), (30, "bend1"), (62, "side"), (100, "side")],
    "2_xiapa_1_animate": [(0, "side"), (20, "kneel"), (44, "prone"), (60, "prone")],
    "2_xiapa_2_animate": [(0, "prone"), (10, "crawl1"), (22, "crawl2"), (34, "crawl1"), (46, "crawl2"),
                          (58, "prone"), (60, "prone")],
    "2_xiayao_animate": [(0, "side"), (26, "armsup"), (62, "arch1"), (100, "arch2"), (205, "arch2")],
    "2_xiayao_qili_animate": [(0, "arch2"), (40, "arch1"), (80, "armsup"), (116, "side"), (145, "side")],
    "2_taitui_animate": [(0, "side"), (20, "leg1"), (40, "leg2"), (100, "leg1"), (122, "side"), (144, "side")],
}
for name, keys in MOVEMENTS.items():
    first = keys[0][1]
    end = keys[-1][0]
    girl = L.sprite("girl", f"{P}girl_{first}.png", POSE_AT, anchor=POSE_ANCHOR)
    pack.layout(f"{C}{name}.csb", L.document(
        L.root([girl]), duration=end,
        tracks=[L.track("girl", "picture", *[L.key(f, f"{P}girl_{pose}.png") for f, pose in keys])],
        animations=[{"name": name, "from": 0, "to": end}]))
