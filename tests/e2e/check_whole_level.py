"""Checks what whole_level.txt wrote: every step reached its end, and on the stage the girl wears
the face made up in makeup and the outfit chosen in dress-up."""
import json
import pathlib
import struct
import sys
import zlib

out = pathlib.Path(sys.argv[1])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def tree(name):
    return json.loads((out / f"{name}.json").read_text())


def walk(node, path=""):
    here = f"{path}/{node['name'] or '@' + node['type']}"
    yield here, node
    for child in node["children"]:
        yield from walk(child, here)


def find(root, tail):
    """The first node (in drawing order) whose path ends with tail."""
    return next((n for p, n in walk(root) if p.endswith(tail)), None)


def screen(root):
    main = next(c for c in root["children"] if c["type"] == "MainLayer")
    return [c["type"] for c in main["children"]]


def next_shown(root):
    button = find(root, "@ButtonLayer/@Menu/next")
    return bool(button and button["visible"])


# ---- every screen on the way, and each step's end -------------------------------------------------
for name, view in [("consent", "YinSiView"), ("home", "HomeView"), ("map", "MapView"), ("face_care", "MaskView"),
                   ("training", "TrainView"), ("dance", "PracticeView"), ("piano", "PracticeView"),
                   ("makeup", "MakeUpView"), ("dressup", "DressUpView"), ("show", "ShowView")]:
    check(screen(tree(name)) == [view], f"{name}: the main layer shows {screen(tree(name))}, not {view}")

for name, game in [("face_care", "@MaskView"), ("training", "@TrainView"), ("dance", "@PracticeTiaoWuView")]:
    root = tree(name)
    check(next_shown(root), f"{name}: the next button shows at the step's end")
    check(find(root, f"{game}/@StepEndView") is not None or find(root, "@StepEndView") is not None,
          f"{name}: the hearts of the step's end")
for name, bar in [("training", "@TrainView/root/jindu/pro"), ("piano", "@PracticeGangQinView/root/jindu/pro")]:
    node = find(tree(name), bar)
    check(node is not None and node["percent"] == 100, f"{name}: the progress bar is full ({node and node['percent']})")
check(next_shown(tree("piano")), "piano: the next button shows once forty notes are played")
check(find(tree("show_panel"), "@UiLayer/@CaiNiXiHuanView") is not None, "show: the you-may-like panel slid in")

# ---- the outfit chosen in dress-up is the one she wears on the stage -------------------------------
Z = "5/zhuangban/"
OUTFIT = {"toufa": Z + "toufaqian6.png", "toufa_hou": Z + "toufahou6.png", "shangyi": Z + "shangyi2.png",
          "xiayi": Z + "xiayi2.png", "lianyiqun": "", "xiezi": Z + "xie2.png", "erhuan": Z + "erhuan2.png",
          "xianglian": Z + "xianglian1.png", "toushi": Z + "toushi2.png"}


def worn(root, view, holder):
    node = find(root, f"@{view}/root/girl/{holder}")
    if node is None:
        return None
    return node["children"][0]["picture"] if node["children"] else ""


for name, view, mic in [("dressup", "DressUpView", Z + "maikefeng2.png"), ("show", "ShowView", "6/maikefeng2.png")]:
    root = tree(name)
    for holder, picture in {**OUTFIT, "shouchi": mic}.items():
        check(worn(root, view, holder) == picture, f"{name}: {holder} wears {worn(root, view, holder)!r}, not {picture!r}")
    arms = find(root, f"@{view}/root/girl/shou1")
    check(arms is not None and arms["visible"], f"{name}: her arms in the pose of a top and bottom")
    face = find(root, f"@{view}/root/girl/face")
    check(face is not None and [c["type"] for c in face["children"]] == ["RenderTexture"],
          f"{name}: her face is the one saved from makeup")


# ---- her face on the stage is the face made up in makeup ----------------------------------------------
class Shot:
    """A window shot read back from its PNG, pixel by pixel, y counted from the top row."""

    def __init__(self, name):
        data = (out / name).read_bytes()
        pos, idat = 8, b""
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour = struct.unpack(">IIBB", body[:10])
                assert depth == 8 and colour in (2, 6), f"{name}: a PNG of depth {depth}, colour type {colour}"
                self.bpp = 4 if colour == 6 else 3
            elif kind == b"IDAT":
                idat += body
            pos += 12 + length
        self.raw, self.stride = zlib.decompress(idat), self.width * self.bpp + 1
        self.rows = None

    def rgb(self, x, y):
        # Rows filtered by "none" or "up" only (what the game writes) need no row decoded in full:
        # a byte is the sum of its column's bytes since the last unfiltered row.
        kinds = [self.raw[r * self.stride] for r in range(y + 1)]
        if set(kinds) <= {0, 2}:
            first = max(r for r in range(y + 1) if r == 0 or kinds[r] == 0)
            at = 1 + x * self.bpp
            return tuple(sum(self.raw[r * self.stride + at + c] for r in range(first, y + 1)) & 255 for c in range(3))
        if self.rows is None:
            self.rows = self.decode()
        return self.rows[y][x]

    def decode(self):
        bpp, stride, rows, prev = self.bpp, self.stride - 1, [], bytearray(self.stride - 1)
        for y in range(self.height):
            kind = self.raw[y * (stride + 1)]
            line = bytearray(self.raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b, c = prev[i], prev[i - bpp] if i >= bpp else 0
                if kind == 1:
                    line[i] = (line[i] + a) & 255
                elif kind == 2:
                    line[i] = (line[i] + b) & 255
                elif kind == 3:
                    line[i] = (line[i] + (a + b) // 2) & 255
                elif kind == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append([tuple(line[x * bpp:x * bpp + 3]) for x in range(self.width)])
            prev = line
        return rows


def colour_at(shot, box, fx, fy):
    """The mean colour of a 3 x 3 patch at (fx, fy) of a window box (fractions from its bottom left)."""
    x = int(box[0] + box[2] * fx)
    y = shot.height - 1 - int(box[1] + box[3] * fy)
    patch = [shot.rgb(x + dx, y + dy) for dy in (-1, 0, 1) for dx in (-1, 0, 1)]
    return tuple(sum(p[i] for p in patch) / 9 for i in range(3))


def far(a, b):
    return max(abs(u - v) for u, v in zip(a, b))


# The face's square spans 228 units of her head around its centre: each iris, below its pupil, at
# (+-42, 30) from the centre, y down; her lips at (0, 77).
IRISES = [((114 - 42) / 228, (114 - 30) / 228), ((114 + 42) / 228, (114 - 30) / 228)]
LIPS = (0.5, (114 - 77) / 228)
makeup_box = find(tree("makeup"), "@MakeUpView/root/face")["box"]
show_box = find(tree("show"), "@ShowView/root/girl/face")["box"]
before, after, stage = Shot("makeup_before.png"), Shot("makeup.png"), Shot("show.png")
for what, (fx, fy) in [("left eye", IRISES[0]), ("right eye", IRISES[1]), ("lips", LIPS)]:
    chosen, bare = colour_at(after, makeup_box, fx, fy), colour_at(before, makeup_box, fx, fy)
    shown = colour_at(stage, show_box, fx, fy)
    check(far(chosen, bare) > 40, f"makeup: her {what} changed ({bare} -> {chosen})")
    check(far(shown, chosen) < 40, f"show: her {what} is {shown}, the made-up face's is {chosen}")

sounds = [json.loads(line) for line in (out / "sounds.jsonl").read_text().splitlines()]
check("hecai.mp3" in [s["path"] for s in sounds if s["op"] == "playEffect"], "the audience cheers at the show")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("whole level: six steps to their ends, and the stage shows the made-up face and the chosen outfit")
