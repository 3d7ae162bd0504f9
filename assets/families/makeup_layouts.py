"""Layouts of the makeup step: the dressing room, her face close-up with the six painted layers and
the lens holder, the list panel on the right, and the tray of tools on three pages."""

from spotlight_assets import pack, layout as L

from _makeup_geometry import (FACE_BOX, FACE_CENTRE, LAYERS, LENS, px_rect, node_centre, TOOLS, TRAY_H, LIST_CENTRE,
                              LIST_AREA, SWIPE_X, MIRROR_RISE, HAIR_H, HAIR_CY, BODY_H, BODY_FACE_Y, TIP_NAMES, tip_box)

C = "common/"
P = "4/"
ST = P + "st/"
UI = P + "ui/"

pack.layout(C + "4_bj.csb", L.root([L.sprite("bj", P + "bj.png", (340, 512))]))

# ---- the face: the bare face, then each layer in the order they cover each other ---------------
FX, FY = FACE_CENTRE
BARE = {"meimao": 1, "yanxian": 1, "kouhong": 1, "yanying": 0, "saihong": 0, "jiemao": 0}
STACK = ["saihong", "yanying", "yanjing", "yanxian", "jiemao", "meimao", "kouhong"]
assert set(STACK) == set(LAYERS) | {"yanjing"}


def face_child(name):
    if name == "yanjing":
        _, _, w, h = px_rect(LENS)
        return L.node("yanjing", node_centre(LENS), anchor=(0.5, 0.5), size=(w, h))
    return L.sprite(name, f"{ST}{name}{BARE[name]}.png", node_centre(LAYERS[name]))


# The hair and body pictures have her face centre above their own centre by these much.
HAIR_SHIFT = HAIR_H / 2 - HAIR_CY
BODY_SHIFT = BODY_H / 2 - BODY_FACE_Y
screen = L.root([
    L.sprite("jingzi", ST + "jingzi.png", (FX, FY + MIRROR_RISE)),
    L.sprite("toufa_hou", ST + "toufa_hou.png", (FX, FY - HAIR_SHIFT)),
    L.sprite("body", ST + "body.png", (FX, FY - BODY_SHIFT)),
    L.node("face", FACE_CENTRE, anchor=(0.5, 0.5), size=(FACE_BOX, FACE_BOX), children=[
        L.sprite("lian", ST + "face.png", (FACE_BOX / 2, FACE_BOX / 2)),
        *[face_child(name) for name in STACK],
    ]),
    L.sprite("toufa", ST + "toufa.png", (FX, FY - HAIR_SHIFT)),
])
pack.layout(C + "4.csb", screen)

# ---- the list panel ---------------------------------------------------------------------------
pack.layout(C + "4_list.csb", L.root([
    L.sprite("bg", UI + "list_bg.png", LIST_CENTRE),
    L.node("quyu", LIST_CENTRE, anchor=(0.5, 0.5), size=LIST_AREA),
]))

# ---- the tray of tools: three pages one design width apart -----------------------------------
PAGES = {
    "tool1": [("yanjing", (180, 104)), ("meimao", (322, 118)), ("yanxian", (476, 112)), ("yanxianping", (602, 100))],
    "tool2": [("jiemaoping", (152, 100)), ("jiemao", (244, 110)), ("yanyingping", (392, 96)), ("yanying", (572, 110))],
    "tool3": [("kouhong", (172, 100)), ("saihongping", (362, 96)), ("saihong", (562, 110))],
}
# The tip each painting tool shows at first: the colour chosen at the start of a run.
FIRST_CHOICE = {"meimao": 2, "yanxian": 2, "jiemao": 1, "yanying": 1, "kouhong": 2, "saihong": 1}


def tool(name, at, tag):
    if name not in TOOLS:
        return L.sprite(name, f"{UI}{name}.png", at, tag=tag)
    (w, h), _, _ = TOOLS[name]
    bx, by = tip_box(name)
    tip = L.sprite("tou", f"{P}shiyong/{TIP_NAMES[name]}{FIRST_CHOICE[name]}.png", (bx, h - by))
    return L.sprite(name, f"{UI}tool_{name}.png", at, tag=tag, children=[tip])


pages = [L.node(page, ((k - 1) * 680, 0), [tool(name, at, i) for i, (name, at) in enumerate(tools, 1)])
         for k, (page, tools) in enumerate(PAGES.items(), 1)]
pack.layout(C + "4_ui.csb", L.root([
    L.sprite("tray", UI + "tray.png", (340, TRAY_H / 2)),
    # The swipe area: unseen but hit, over the tray but for its left end.
    L.sprite("bg", UI + "swipe.png", ((SWIPE_X + 680) / 2, TRAY_H / 2), opacity=1),
    L.node("tool", children=pages),
]))
