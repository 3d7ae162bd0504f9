"""Layouts of the rewards: the achievement panel and the medal pop-up, the card collection and
the daily panel. Positions are in the 680 x 1024 design space, y up."""

from spotlight_assets import pack, layout as L

from _rewards_geometry import MEDAL_PLACES, MEDAL_SCALE, CARD_PLACES, CARD_SCALE, DAY_PLACES

C = "common/"
PLUM = (106, 61, 109)

# ---- achievement panel --------------------------------------------------------------------------
# The covers lie over the medals; the glow the code adds to the panel's root comes after both.
pack.layout(C + "chengjiu/chengjiu.csb", L.root([
    L.sprite("bg", "chengjiu/panel.png", (340, 512)),
    L.sprite("start", "chengjiu/jiangzhang1.png", (112, 820), scale=0.42),
    L.sprite("progress_bg", "chengjiu/progress_bg.png", (340, 820)),
    L.node("progress", (340, 822), type="LoadingBar", picture="chengjiu/progress.png", anchor=(0.5, 0.5), percent=0),
    L.node("num", (340, 822), type="BitmapText", text="0/40", fontSize=28, anchor=(0.5, 0.5)),
    L.sprite("end", "chengjiu/jiangzhang1.png", (568, 820), scale=0.42),
    L.node("chengjiu", children=[L.sprite("chengjiu", f"chengjiu/jiangzhang{tag}.png", pos, tag=tag, scale=MEDAL_SCALE)
                                 for tag, pos in MEDAL_PLACES]),
    L.node("chengjiu_hui", children=[L.sprite("chengjiu_hui", "chengjiu/jiangzhang_hui.png", pos, tag=tag,
                                              scale=MEDAL_SCALE) for tag, pos in MEDAL_PLACES]),
    L.node("reward", children=[L.sprite("item", f"chengjiu/reward{tag}.png", (380, 165), tag=tag, visible=tag == 1)
                               for tag, _pos in MEDAL_PLACES]),
    L.sprite("close", "chengjiu/close.png", (615, 935)),
]))

pack.layout(C + "chengjiu/chengjiu_open.csb", L.root(
    [L.sprite("guang", "jiangbei/guang.png", (340, 540))]
    + [L.sprite("chengjiu", f"chengjiu/jiangzhang{tag}.png", (340, 540), tag=tag, scale=1.4, visible=False)
       for tag, _pos in MEDAL_PLACES]
    + [L.sprite("title", "chengjiu/open_title.png", (340, 840), children=[
        L.node("label", (230, 58), type="BitmapText", text="New medal!", textId="new_medal", size=[300, 60],
               anchor=[0.5, 0.5], fontSize=40, font="fonts/NotoSans-Bold.ttf")])]))

# ---- card collection ----------------------------------------------------------------------------
pack.layout(C + "collection.csb", L.root(
    [L.sprite("bg", "pai/panel.png", (340, 580))]
    + [L.sprite("card", "pai/bie.png", pos, tag=tag, scale=CARD_SCALE) for tag, pos in CARD_PLACES]
    + [L.sprite("close", "pai/close.png", (625, 925))]))

# ---- daily panel --------------------------------------------------------------------------------
days = []
for number, pos in DAY_PLACES:
    days.append(L.node("daily", pos, tag=number, children=[
        L.sprite("day", f"daily/day{number}.png"),
        L.sprite("today", f"daily/today{number}.png", visible=False)]))
flags = [L.sprite("flag", "daily/flag.png", (pos[0] + (110 if number == 7 else 44), pos[1] + 56), tag=number,
                  visible=False) for number, pos in DAY_PLACES]
pack.layout(C + "daily/daily.csb", L.root([
    L.node("daily", children=[L.sprite("bg", "daily/panel.png", (340, 530))] + days + flags
           + [L.sprite("close", "daily/close.png", (615, 895))]),
]))
