"""Layouts of the practice step: the dance studio with the girl's seven moves, and the piano
stage with its three lanes, keys and progress bar. Design space, y up."""

from spotlight_assets import pack, layout as L
from spotlight_assets.layout import key, track

from _practice_geometry import LANE_X, LANE_W, KEY_Y, GIRL_X, GIRL_FEET

C = "common/"
W = "3/wudao/"
G = "3/gangqin/"
HOME = (GIRL_X, GIRL_FEET)


def background(picture):
    return L.root([L.sprite("bg", picture, (340, 512))])


# ---- dance studio ------------------------------------------------------------------------------
pack.layout(C + "3_tiaowu_bj.csb", background(W + "bg.png"))
# "taitui" is the girl waiting on the floor; the first move hides her and dances in her place.
pack.layout(C + "3_tiaowu.csb", L.root([
    L.sprite("taitui", W + "girl.png", HOME, anchor=(0.5, 0)),
]))


def girl_track(prop, *frames_values, ease="inOut"):
    return track("girl", prop, *[key(f, v, ease) for f, v in frames_values])


def floaters(picture, spots, frames):
    """Little pictures that rise and fade around her while she dances."""
    nodes, tracks = [], []
    for i, (x, y) in enumerate(spots):
        name = f"fx{i + 1}"
        start = i * (frames // 8)
        nodes.append(L.sprite(name, picture, (x, y), opacity=0))
        tracks += [track(name, "position", key(start, (x, y), "out"), key(start + frames // 2, (x, y + 90))),
                   track(name, "opacity", key(start, 0), key(start + 8, 255), key(start + frames // 2, 0))]
    return nodes, tracks


def move(n, frames, girl_tracks, picture, spots):
    nodes, fx = floaters(W + picture, spots, frames)
    pack.layout(C + f"3_tiaowu_animate{n}.csb", L.document(
        L.root([L.sprite("girl", W + "girl.png", HOME, anchor=(0.5, 0))] + nodes),
        duration=frames, tracks=girl_tracks + fx))


gx, gy = HOME
SIDES = [(200, 520), (480, 540), (260, 640)]
# Raise the hands: a happy hop.
move(1, 60, [girl_track("position", (0, HOME), (20, (gx, gy + 50)), (40, HOME)),
             girl_track("scale", (0, (1, 1)), (20, (0.96, 1.06)), (40, (1, 1)))], "star.png", SIDES)
# Lift a leg: she leans one way and back.
move(2, 60, [girl_track("rotation", (0, 0), (20, -12), (40, 6), (60, 0))], "note.png", SIDES)
# Wave: a sway from side to side.
move(3, 60, [girl_track("rotation", (0, 0), (15, 10), (30, -10), (45, 8), (60, 0)),
             girl_track("position", (0, HOME), (30, (gx + 30, gy)), (60, HOME))], "heart.png", SIDES)
# Turn round: she spins through her back and faces us again.
move(4, 60, [girl_track("scale", (0, (1, 1)), (15, (0.1, 1.02)), (30, (-1, 1)), (45, (0.1, 1.02)), (60, (1, 1)))],
     "star.png", SIDES)
# Put the leg down: a big jump and a squashy landing.
move(5, 36, [girl_track("position", (0, HOME), (14, (gx, gy + 120)), (28, HOME)),
             girl_track("scale", (0, (1, 1)), (28, (1.06, 0.92)), (36, (1, 1)))], "note.png", SIDES)
# Hands up high: she stretches tall.
move(6, 30, [girl_track("scale", (0, (1, 1)), (15, (0.92, 1.12)), (30, (1, 1)))], "heart.png", SIDES)
# Wave both hands: the finale, a bouncing sway that loops with stars all round.
move(7, 120, [girl_track("rotation", (0, 0), (30, 8), (60, 0), (90, -8), (120, 0)),
              girl_track("position", (0, HOME), (30, (gx, gy + 30)), (60, HOME), (90, (gx, gy + 30)), (120, HOME))],
     "star.png", [(160, 500), (520, 520), (240, 700), (440, 720), (340, 820)])


# ---- piano stage -------------------------------------------------------------------------------
pack.layout(C + "3_gangqin_bj.csb", background(G + "bg.png"))

lanes = []
for n, x in enumerate(LANE_X, 1):
    lanes.append(L.sprite(f"diban{n}", G + "lane.png", (x, 0), anchor=(0, 0), children=[
        L.sprite("gege", G + f"ui/key{n}.png", (LANE_W / 2, KEY_Y)),
    ]))
lights = [("light1", (60, 700)), ("light2", (620, 640)), ("light3", (80, 380)), ("light4", (610, 300))]
LOOP = 120  # two seconds: the stage lights twinkle in turn
pack.layout(C + "3_gangqin.csb", L.document(
    L.root([L.sprite("body", G + "piano.png", (340, 120))]
           + [L.sprite(name, W + "star.png", p, opacity=0, scale=0.6) for name, p in lights]
           # The bar sits above the lanes' glass, between the button bar's top corners, and under
           # the lanes, so a note entering at the top passes in front of it; the judgement words
           # go between the body (z 0) and the lanes (z 2).
           + [L.node("gangqin", z=2, children=lanes),
              L.node("jindu", (170, 962), z=1, scale=0.8, children=[
                  L.sprite("frame", G + "ui/jindu_frame.png", (210, 28)),
                  L.node("pro", (210, 28), type="LoadingBar", picture=G + "ui/jindu_pro.png", anchor=(0.5, 0.5),
                         percent=0),
                  L.sprite("star", G + "ui/jindu_star.png", (420, 30)),
              ])]),
    duration=LOOP,
    tracks=[track(name, "opacity", key(i * 30, 0), key(i * 30 + 15, 255, "out"), key(i * 30 + 30, 0),
                  key(LOOP, 0)) for i, (name, _) in enumerate(lights)]))
