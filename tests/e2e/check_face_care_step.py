"""Checks what face_care_step.txt wrote: each tool changed the parts of her face it works on, and
no other. The script dumps the scene before and after each tool; a part's state is its opacity,
its visibility and its picture, as the step keeps them."""
import json
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
failures = []


def walk(node):
    yield node
    for child in node["children"]:
        yield from walk(child)


def face(name):
    """Every named part of her face and of its groups ("shui/shui#4": a group's child by its tag,
    or by its place where it has none), each with (opacity, visible, picture). Her eyelids and
    eye line blink by themselves and are left out, but what lies in them is kept. Nameless nodes
    are a tool's passing effects (a drop blown away) and are left out too."""
    root = json.loads((out / f"{name}.json").read_text())
    view = next(n for n in walk(root) if n["type"] == "MaskView")
    ui = next(c for c in view["children"] if any(part["name"] == "lian" for part in c["children"]))
    state = {}
    for part in ui["children"]:
        if not part["name"]:
            continue
        blinking = part["name"] in ("yanpi", "yanxian")
        if not blinking:
            state[part["name"]] = (part["opacity"], part["visible"], part["picture"])
        for i, child in enumerate(part["children"]):
            if child["name"]:
                key = f"{part['name']}/{child['name']}#{child['tag'] if child['tag'] >= 0 else i}"
                state[key] = (child["opacity"], child["visible"], child["picture"])
    return state


def changed(before, after):
    return {key for key in after.keys() | before.keys() if before.get(key) != after.get(key)}


HAIR = {"toufa", "fadai", "toufahou", "toufaqian", "luanfa", "shifa"}
SPOTS = {f"doudou/doudou#{n}" for n in range(1, 6)}
OPENED = {f"doudou/liunong#{n}" for n in range(1, 6)}
# (before, after, what did it, parts whose own or children's state may change, keys that must)
STEPS = [
    ("start", "shampoo", "the shampoo", {"paopao"}, {"paopao/paopao#0"}),
    ("shampoo", "hair_shower", "the hair shower", {"paopao", "shifa", "shui"}, {"paopao/paopao#0", "shifa", "shui/shui#0"}),
    ("page2", "dryer", "the dryer", {"shifa", "shui"}, {"shifa", "shui/shui#0"}),
    ("dryer", "hair_band", "the hair band", HAIR, HAIR),
    ("page3", "cleanser", "the cleanser", {"mianmo"}, {"mianmo"}),
    ("cleanser", "face_shower", "the face shower", {"zangwu"}, {"zangwu"}),
    ("page4", "needle", "the needle", {"doudou"}, SPOTS | OPENED),
    ("needle", "swab", "the swab", {"doudou"}, OPENED),
    ("page5", "teeth", "the teeth close-up", {"yatao"}, {"yatao"}),
    ("page6", "mask", "the mask brush", {"mianmo"}, {"mianmo"}),
    ("mask", "slices", "the fruit slices", {"shuiguopian1", "shuiguopian2"}, {"shuiguopian1", "shuiguopian2"}),
    ("slices", "mask_gone", "the clock", {"mianmo"}, {"mianmo"}),
    ("mask_gone", "slices_off", "the slices tapped off", {"shuiguopian1", "shuiguopian2"}, {"shuiguopian1", "shuiguopian2"}),
    ("page7", "lenses", "the lenses", {"yanxian"}, {"yanxian/yinxingyanjing#0"}),
    ("lenses", "cotton_ball", "the cotton ball", set(), set()),
]
for before, after, what, may, must in STEPS:
    diff = changed(face(before), face(after))
    stray = sorted(key for key in diff if key.split("/")[0] not in may)
    missing = sorted(must - diff)
    if stray:
        failures.append(f"{what} changed {stray} as well")
    if missing:
        failures.append(f"{what} left {missing} as they were")

# The painted layer shows the foam and the mask as painted pictures; the clock puts the bare face back.
for name, picture in [("page3", "1/st/mianmo0.png"), ("cleanser", ""), ("mask", ""), ("mask_gone", "1/2/lian0.png")]:
    shown = face(name)["mianmo"][2]
    if shown != picture:
        failures.append(f"{name}: her painted layer shows {shown!r}, not {picture!r}")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("face care: each tool changed the parts of her face it works on, and no other")
