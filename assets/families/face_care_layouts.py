"""Layouts of the face-care step: the bathroom, her face in its layers, the timer of the mask, the
panel of seven pages of tools and the close-up of her teeth."""

from spotlight_assets import pack, layout as L

import _face_care_geometry as G

C = "common/"
F = "1/face/"
U = "1/ui/"
D = "1/shiyong/"
EMPTY = 1  # an empty slot: invisible, yet the tools find it

pack.layout(C + "1_bj.csb", L.root([L.sprite("bj", "1/bj.png", (340, 512))]))


# ---- her face -----------------------------------------------------------------------------------
def layer(name, box, picture=None, **members):
    return L.sprite(name, picture or f"{F}{name}.png", G.centre(box), **members)


# Foam and drops sit on her hair; the ones named like their group carry a particle or a drip. None
# lies under the bar's buttons down the left edge, where it could not be seen.
BUBBLES = [(-80, -128), (-10, -150), (70, -134), (-124, -10), (132, -30), (-138, 50), (140, 60), (-126, 140),
           (130, 150)]
DROPS = [(-96, -118), (-30, -142), (40, -140), (100, -112), (-130, 0), (134, -6), (-140, 90), (142, 96),
         (-120, 180), (124, 176)]
SPOTS = [(0, -30), (-72, 40), (74, 28), (-44, 82), (48, 84)]
ew, eh = G.size(G.EYES)

face = L.root([
    layer("toufahou", G.HAIR),
    layer("lian", G.BODY),
    layer("zangwu", G.SKIN),
    L.node("doudou", children=[
        L.sprite(kind, f"{F}{kind}.png", G.screen(x, y), tag=tag)
        for tag, (x, y) in enumerate(SPOTS, 1) for kind in ("doudou", "liunong")]),
    layer("mianmo", G.SKIN, "1/st/mianmo0.png"),
    layer("yanxian", G.EYES, children=[
        L.sprite("yinxingyanjing", f"{F}yinxingyanjing.png", (ew / 2, eh / 2), opacity=EMPTY)]),
    layer("yanpi", G.EYES, visible=False),
    layer("zui", G.MOUTH),
    layer("yatao", G.MOUTH),
    layer("toufaqian", G.HAIR),
    layer("luanfa", G.HAIR),
    layer("shifa", G.HAIR, opacity=EMPTY),
    layer("toufa", G.HAIR, opacity=EMPTY),
    layer("fadai", G.BAND, opacity=EMPTY),
    L.node("paopao", children=[
        L.sprite("paopao" if i % 2 == 0 else "paopao_xiao", f"{F}paopao.png", G.screen(x, y), opacity=EMPTY)
        for i, (x, y) in enumerate(BUBBLES)]),
    L.node("shui", children=[
        L.sprite("shui" if i % 2 == 0 else "shuizhu", f"{F}shui.png", G.screen(x, y), opacity=EMPTY)
        for i, (x, y) in enumerate(DROPS)]),
    L.sprite("shuiguopian1", D + "shuiguo3.png", G.screen(-G.EYE_X, G.EYE_Y), scale=0.9, opacity=EMPTY),
    L.sprite("shuiguopian2", D + "shuiguo3.png", G.screen(G.EYE_X, G.EYE_Y), scale=0.9, opacity=EMPTY),
    # The glasses go off to the right as a whole: the outer node moves, the lens lies where her
    # eyes are.
    L.node("yanjing", children=[layer("yanjing", G.GLASSES)]),
])
pack.layout(C + "1.csb", L.document(face))

# The timer of the mask: a clock pops up beside her head, its hand goes round once in two seconds.
CLOCK = (560, 840)
pack.layout(C + "1_biao_animate.csb", L.document(
    L.root([L.sprite("biao", "1/biao.png", CLOCK, scale=0, children=[
        L.sprite("zhen", "1/biao_zhen.png", (75, 74), anchor=(0.5, 0.08))])]),
    duration=120,
    tracks=[L.track("biao", "scale", L.key(0, [0, 0], "backOut"), L.key(14, [1, 1]), L.key(106, [1, 1], "backIn"),
                    L.key(120, [0, 0])),
            L.track("biao/zhen", "rotation", L.key(0, 0), L.key(120, 360)),
            L.track("biao", "rotation", L.key(0, -6, "inOut"), L.key(15, 6, "inOut"), L.key(30, -6, "inOut"),
                    L.key(45, 6, "inOut"), L.key(60, -6, "inOut"), L.key(75, 6, "inOut"), L.key(90, -6, "inOut"),
                    L.key(105, 0))]))


# ---- the panel of tools -------------------------------------------------------------------------
# Every tool stands right of x = 115, clear of the bar's left column on every screen shape.
def tool(name, picture, x, scale=1.0, y=G.TOOL_Y):
    return L.sprite(name, picture, (x, y), scale=scale if scale != 1.0 else None)


PAGES = [
    # the hair: wash it and rinse it ...
    [tool("xifashui", U + "xifashui.png", 220), tool("pentou1", D + "huasa1.png", 460, 0.8)],
    # ... dry it and put her band on
    [tool("chuifengji", D + "chuifengji.png", 220, 0.75), tool("fadai", U + "fadai.png", 460)],
    # her face: the cleanser and its brush, the shower to rinse it
    [tool("ximiannaiping", U + "ximiannaiping.png", 170, 0.9), tool("ximiannai", U + "ximiannai.png", 265, 0.9),
     tool("pentou2", D + "huasa1.png", 470, 0.8)],
    # the spots: open them, then wipe them
    [tool("fencizhen", D + "fencizhen.png", 220, 0.8), tool("mianbang", D + "mianbang.png", 460, 0.8)],
    # her teeth, and the tick once they are clean
    [tool("fangdajing", U + "fangdajing.png", 300, 0.8), tool("duigou", U + "duigou.png", 430, y=176)],
    # the mask and the slices for her eyes while it works
    [tool("mianmoping", U + "mianmoping.png", 180, 0.9), tool("mianmo", U + "mianmo.png", 275, 0.9),
     tool("shuiguopian1", D + "shuiguo3.png", 410, 0.85), tool("shuiguopian2", D + "shuiguo1.png", 550, 0.85)],
    # coloured lenses, and a cotton ball to finish
    [tool("yinxingyanjing", U + "yinxingyanjing.png", 220), tool("mianqiu", D + "mianqiu.png", 460)],
]
assert len(PAGES) == G.PAGES

panel = L.root([
    L.sprite("bg", U + "bg.png", (340, G.PANEL_H / 2)),
    L.node("tool", children=[L.node(f"tool{k}", ((k - 1) * 680, 0), tools) for k, tools in enumerate(PAGES, 1)]),
])
pack.layout(C + "1_ui.csb", L.document(panel))


# ---- the close-up of her teeth ------------------------------------------------------------------
CARD = (340, 512)           # the card's middle on the screen; the card is 600 x 500
TOOTH = 62


def on_card(x, y):
    return CARD[0] + x - 300, CARD[1] + 250 - y


def bracket(i, y, bend):
    return 300 - 3 * TOOTH + i * TOOTH + TOOTH / 2, y + bend * 0.5 * (1 - abs(i - 2.5) / 2.5)


HUES = ("pink", "mint", "lilac", "yellow")
HELD = (0, 2, 3, 5)         # the brackets a sticker holds


def stickers(name, y, bend):
    # Tags number the stickers of a row, so a script can name each one.
    return L.node(name, children=[L.sprite("tiepian", f"1/yachi/tiepian_{HUES[n]}.png", on_card(*bracket(i, y, bend)),
                                           tag=n + 1)
                                  for n, i in enumerate(HELD)])


first = on_card(*bracket(HELD[0], 214, 8))
teeth = L.root([
    L.sprite("bg", "1/yachi/bg.png", CARD),
    L.sprite("yatao1", "1/yachi/yatao1.png", CARD),
    L.sprite("yatao2", "1/yachi/yatao2.png", CARD),
    stickers("tiepian1", 214, 8),
    stickers("tiepian2", 296, -8),
    L.sprite("tishiquan", "1/yachi/tishiquan.png", first),
    L.sprite("close", "1/yachi/close.png", on_card(560, 40)),
])
pack.layout(C + "1_yachi.csb", L.document(teeth))
