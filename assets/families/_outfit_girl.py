"""The full-body girl node with every holder, shared by the dress-up and show layouts."""

from spotlight_assets import layout as L

from _outfit_geometry import ORDER, FRAME_W, FRAME_H, GIRL_ANCHOR, box_px

Z = "5/zhuangban/"
# What the layout itself puts in a holder: her body, her face until the made-up face replaces it,
# and the two arm poses (the second hidden: the first is her default).
BUILT_IN = {"shenti": Z + "shenti.png", "face": Z + "lian.png", "shou1": Z + "shou1.png", "shou2": Z + "shou2.png"}


def girl_node(position, scale=1.0):
    children = []
    for name in ORDER:
        size, centre = box_px(name)
        if name in ("shenti", "shou1", "shou2"):
            children.append(L.sprite(name, BUILT_IN[name], centre, visible=False if name == "shou2" else None))
        elif name == "face":
            children.append(L.node(name, centre, [L.sprite("lian", BUILT_IN[name], (size[0] / 2, size[1] / 2))],
                                   size=size, anchor=(0.5, 0.5)))
        else:
            children.append(L.node(name, centre, size=size, anchor=(0.5, 0.5)))
    return L.node("girl", position, children, size=(FRAME_W, FRAME_H), anchor=GIRL_ANCHOR,
                  scale=None if scale == 1.0 else scale)
