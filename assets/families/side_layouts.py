"""Layouts of the side services. Positions are in the 680 x 1024 design space, y up; children of a
sprite stand in the sprite's own space, origin at its lower left corner."""

from spotlight_assets import pack, layout as L
from spotlight_assets.layout import key, track

from _side_geometry import SLOT, TROPHIES, CUP, ROW, ROW_XS, LABEL_GAP, pill_icon

C = "common/"
PLUM = (106, 61, 109)


def text(name, words, position, size=26):
    return L.label(name, words, position, size, color=PLUM)


def pill(name, picture, position, text_id, english, w, h):
    """A side_art pill button of w x h: its icon at the left, its label in the room right of it.
    The code mirrors the two in a right-to-left language."""
    left = h * 0.95
    return L.sprite(name, picture, position, children=[
        L.sprite("icon", pill_icon(picture), (h * 0.62, h / 2 + 3)),
        L.button_label(text_id, english, w, h, position=((left + w - 14) / 2, h / 2 + 3),
                       box=(w - 14 - left, h * 0.5))])


def ribbon_title(text_id, english, position, w, h, name="label"):
    """The title on a ribbon of w x h drawn into a picture, centred on position (picture space)."""
    return L.button_label(text_id, english, w, h, position=position, box=(w - 40, h * 0.7),
                          font_size=round(h * 0.5), name=name)


def cheer(position, text_id, english):
    """Shown instead of a promotion panel's apps while there are none to show (no network, or
    none yet): her face cheering the child on, and a line. The code puts the apps in its place
    when they come, and keeps away what only means something beside them."""
    return L.node("soon", position, visible=False, children=[
        L.sprite("picture", "apps/tuichu_goodbye.png", (0, 30)),
        L.words("line", text_id, english, (0, -190), (480, 90), 32),
    ])


def slot(position, name="slot", play_badge=False, label_w=SLOT):
    """An app's icon slot, sized like the icon it shows: the app's picture is put behind the
    frame by the code, over the placeholder; the app's name stands under it, on one line in
    label_w (the room beside its neighbours' names), shrunk by the code to its row's size."""
    children = [L.sprite("empty", "apps/slot_empty.png", (SLOT / 2, SLOT / 2), z=-2),
                L.label("name", "", (SLOT / 2, -18), 20, box=(label_w, 26), color=PLUM)]
    if play_badge:
        children.append(L.sprite("wan", "apps/wan.png", (SLOT - 12, 14), z=1))
    return L.sprite(name, "apps/slot.png", position, children=children)


def grid(xs, ys, **kw):
    """Rows of slots; a name has the room between its neighbours', less a little gap."""
    label_w = min(b - a for a, b in zip(xs, xs[1:])) - LABEL_GAP
    return [slot((x, y), f"slot{i}", label_w=label_w, **kw)
            for i, (y, x) in enumerate((y, x) for y in ys for x in xs)]


# ---- the video lock's panels -------------------------------------------------------------------
pack.layout(C + "ministore/videofail.csb", L.root([
    L.sprite("panel", "ministore/videofail_bg.png", (340, 512), children=[
        L.words("title", "video_fail_title", "No video just now", (260, 250), (440, 50), 36),
        L.words("line1", "video_fail_body", "Try again in a little while!", (260, 196), (440, 44), 26),
    ]),
    L.sprite("ok", "ministore/ok.png", (340, 350)),
]))

# ---- trophies ----------------------------------------------------------------------------------
pack.layout(C + "jiangbei_bg.csb", L.root([L.sprite("bg", "jiangbei/bg.png", (340, 512), children=[
    ribbon_title("trophies_title", "My trophies", (340, 827), 360, 84)])]))
# Silhouettes first, so a won cup dragged over a grey place passes in front of it.
pack.layout(C + "jiangbei.csb", L.root(
    [L.sprite("jiangbeihui", f"jiangbei/cup{tid}_hui.png", pos, tag=tid) for tid, _h, _e, pos in TROPHIES]
    + [L.sprite("jiangbei", f"jiangbei/cup{tid}.png", pos, tag=tid) for tid, _h, _e, pos in TROPHIES]))
pack.layout(C + "jiangbei_open.csb", L.root(
    [L.sprite("guang", "jiangbei/guang.png", (340, 540), visible=False)]
    + [L.sprite("jiangbei", f"jiangbei/open{tid}.png", (340, 540), tag=tid) for tid, *_ in TROPHIES]
    + [L.sprite("title", "jiangbei/open_title.png", (340, 840), children=[
        ribbon_title("new_trophy", "New trophy!", (230, 57), 340, 80)])]))

# ---- photo preview -----------------------------------------------------------------------------
# "core" is the card's window: its size fixes the picture's, in the window's proportions.
pack.layout(C + "printscreen/printscreen.csb", L.root([
    L.sprite("card", "printscreen/card.png", (340, 560)),
    L.node("png", (340, 564)),
    L.node("core", (340, 564), size=(428, 640), anchor=(0.5, 0.5)),
    L.sprite("close", "printscreen/close.png", (575, 905)),
    pill("photo", "printscreen/photo.png", (220, 120), "photo_keep", "Keep", 220, 100),
    pill("email", "printscreen/email.png", (460, 120), "photo_send", "Send", 220, 100),
]))

# ---- promotion panels --------------------------------------------------------------------------
pack.layout(C + "apps/tuichu_shu.csb", L.root([
    L.sprite("panel", "apps/tuichu_panel.png", (340, 512), children=[
        ribbon_title("exit_title", "Leaving?", (300, 726), 330, 76, name="ribbon"),
        L.words("title", "exit_body", "Before you go, try one of these!", (300, 640), (500, 46), 28),
    ]),
    L.node("gengduo", children=grid((190, 340, 490), (600, 420), play_badge=True)),
    # Shown instead of the title and the apps while none may be asked for (before the terms are
    # accepted), so the page looks whole without them.
    L.node("goodbye", (340, 560), visible=False, children=[
        L.sprite("picture", "apps/tuichu_goodbye.png", (0, 40)),
        L.words("line", "see_you_soon", "See you soon!", (0, -150), (460, 50), 34),
    ]),
    pill("close", "apps/tuichu_close.png", (215, 235), "exit_stay", "Play", 230, 100),
    pill("tuichu", "apps/tuichu_exit.png", (465, 235), "exit_leave", "Exit", 230, 100),
]))

pack.layout(C + "apps/app_zhanshi_shu.csb", L.root([
    L.sprite("bg", "apps/zhanshi_panel.png", (340, 512), children=[
        ribbon_title("you_may_like", "You may like", (300, 646), 380, 76),
        L.node("kuang_root", children=grid((150, 300, 450), (470, 290))),
        cheer((300, 350), "you_may_like_soon", "Bravo, little star! New games are coming soon."),
        L.sprite("btn_close", "apps/btn_close.png", (560, 650)),
        pill("btn_more", "apps/btn_more.png", (300, 120), "more", "More", 240, 100),
    ]),
]))

pack.layout(C + "apps/apps_bj_shu.csb", L.root([L.sprite("bg", "apps/wall_bg.png", (340, 512))]))
# "gundong" hangs from near the top: the new apps, then the rows of favourites that the code
# adds below "gengduo" as the catalogue asks.
pack.layout(C + "apps/apps_shu.csb", L.root([
    L.sprite("title", "apps/wall_title.png", (340, 950), children=[
        ribbon_title("more_games", "More games", (240, 57), 340, 80)]),
    L.node("gundong", (0, 880), children=[
        L.sprite("xin_title", "apps/xin_title.png", (340, -10), children=[
            ribbon_title("new_apps", "New!", (150, 42), 200, 58)]),
        L.node("xin", children=grid((170, 340, 510), (-120, -290))),
        L.sprite("huobao_title", "apps/huobao_title.png", (340, -420), children=[
            ribbon_title("favourites", "Favourites", (180, 42), 240, 58)]),
        L.node("gengduo", (0, -460)),
        cheer((340, -300), "games_wall_soon", "New games are on their way!"),
    ]),
]))
pack.layout(C + "apps/apps_shu_close.csb", L.root([L.sprite("close", "apps/wall_close.png", (70, 960))]))

# A row's board is the row itself: every child of a row is a slot.
for name, picture in [("apps_1ceng_shu", "row_one"), ("apps_shang_shu", "row_top"),
                      ("apps_zhong_shu", "row_middle"), ("apps_xia_shu", "row_bottom")]:
    pack.layout(C + f"apps/{name}.csb", L.node(
        "row", type="Sprite", picture=f"apps/{picture}.png", anchor=(0, 0),
        children=grid(ROW_XS, [ROW[1] / 2 + 14])))
