"""Layouts of the shell: home screen, map, consent dialog, policy button and the corner panels.
Positions are in the 680 x 1024 design space, y up, as the game places them."""

from spotlight_assets import pack, layout as L
from spotlight_assets.layout import key, track

from _shell_geometry import STATIONS, STEP_BELOW, CURTAIN_X, LOGO_TITLE

C = "common/"
PLUM = (106, 61, 109)


def background(picture):
    return L.root([L.sprite("bg", picture, (340, 512))])


def title_tagline(w, h):
    """The tagline on the ribbon of the name's picture (shell_art.title_art) of w x h, in that
    picture's own space."""
    return L.button_label("title_tagline", "a little star is born", w, h, position=(w / 2, h * 0.255),
                          box=(w * 0.56, h * 0.16), font_size=round(h * 0.118), name="tagline")


# ---- loading curtain and logo ----------------------------------------------------------------
# The words over the curtain's picture, in the picture's own space: the code lays this root on the
# picture, so the tagline stays on the ribbon however the picture is scaled to cover the window.
_x, _top, _w, _h = LOGO_TITLE
pack.layout(C + "loader/loading_words.csb", L.root([
    L.node("title", (_x, 1024 - _top - _h), size=(_w, _h), children=[title_tagline(_w, _h)])]))


# ---- home screen -----------------------------------------------------------------------------
pack.layout(C + "kaichang_bj.csb", background("kaichang/bg.png"))
# Every child but "title", "start" and "common" is scenery that the home screen stands on the
# bottom edge of the window (anchor (0.5, 0)), so the curtains, the stage and the girl are drawn to
# rest on their pictures' bottom edges (the code sets their y). The three named children keep their
# places in the frame, which floats in the middle of a tall phone: the rate button therefore stands
# with the start button rather than in a corner of the frame, where it would hang in the sky.
pack.layout(C + "kaichang.csb", L.root([
    L.sprite("curtain_l", "kaichang/curtain_l.png", (CURTAIN_X[0], 0), anchor=(0.5, 0)),
    L.sprite("curtain_r", "kaichang/curtain_r.png", (CURTAIN_X[1], 0), anchor=(0.5, 0)),
    L.sprite("stage", "kaichang/stage.png", (340, 0), anchor=(0.5, 0)),
    L.sprite("girl", "kaichang/girl.png", (200, 0), anchor=(0.5, 0)),
    # The tagline under the name is a text of the title, so it drops in and wiggles with it.
    L.sprite("title", "kaichang/title.png", (340, 840), scale=0.49, children=[title_tagline(1100, 440)]),
    L.sprite("start", "kaichang/start.png", (500, 430)),
    L.sprite("common", "kaichang/common.png", (500, 305)),
]))

# ---- map -------------------------------------------------------------------------------------
pack.layout(C + "ditu_bj.csb", background("ditu/bg.png"))
stations = []
for number, _icon, _hue, (x, y) in STATIONS:
    stations.append(L.sprite("level", f"ditu/level_{number}.png", (x, y), tag=number))
for number, _icon, _hue, (x, y) in STATIONS:
    stations.append(L.sprite("step", f"ditu/step_{number}.png", (x, y - STEP_BELOW), tag=number))
first = STATIONS[0][3]
clouds = [("cloud_a", (120, 980), 0.8), ("cloud_b", (560, 760), 0.6)]
sparkles = [("sparkle_a", (330, 560)), ("sparkle_b", (600, 420)), ("sparkle_c", (90, 330))]
LOOP = 480  # eight seconds: the clouds drift out and back, the sparkles twinkle in turn
pack.layout(C + "ditu.csb", L.document(
    L.root([L.sprite("path", "ditu/path.png", (340, 512))]
           + [L.sprite(n, "ditu/cloud.png", p, scale=s, opacity=220) for n, p, s in clouds]
           + [L.sprite(n, "ditu/sparkle.png", p, opacity=0) for n, p in sparkles]
           + stations
           + [L.sprite("flag", "ditu/flag.png", first, anchor=(0.5, 0))]),
    duration=LOOP,
    tracks=[track(n, "position", key(0, p, "inOut"), key(LOOP // 2, (p[0] + (40 if i else -40), p[1]), "inOut"),
                  key(LOOP, p)) for i, (n, p, _) in enumerate(clouds)]
    + [track(n, "opacity", key(0, 0), key(60 + i * 120, 0, "out"), key(100 + i * 120, 255, "in"),
             key(140 + i * 120, 0), key(LOOP, 0)) for i, (n, _) in enumerate(sparkles)]
    + [track(n, "rotation", key(60 + i * 120, 0), key(140 + i * 120, 90)) for i, (n, _) in enumerate(sparkles)]))

# ---- consent dialog --------------------------------------------------------------------------
# The panel "di" is a sprite; its children stand in its own space (560 x 660, origin at its lower
# left corner), so the dialog grows from the window's centre as one piece.
pack.layout(C + "yinsizhengce_res/yinsi_view_shu.csb", L.root([
    L.sprite("sky", "yinsizhengce_res/sky.png", (340, 512)),
    L.sprite("di", "yinsizhengce_res/di.png", (340, 512), children=[
        L.words("title", "consent_title", "Hello, grown-ups!", (280, 500), (460, 60), 38),
        L.words("body", "consent_body", "Before your child plays, please read how we look after their privacy. "
              "We collect as little as we can.", (280, 395), (440, 140), 26),
        L.sprite("yinsi_lianjie", "yinsizhengce_res/lianjie.png", (280, 270), children=[
            L.words("label", "consent_link", "Read the privacy policy", (200, 29), (360, 40), 26,
                  color=(58, 120, 178)),
        ]),
        L.sprite("disagree", "yinsizhengce_res/disagree.png", (150, 130), children=[
            L.button_label("disagree", "No, thanks", 230, 100)]),
        L.sprite("agree", "yinsizhengce_res/agree.png", (410, 130), children=[
            L.button_label("agree", "I agree", 230, 100)]),
    ]),
]))
# The home screen shows the child tagged 1 and makes it pulse; tag 2 is the spare look.
PRIVACY_LABEL = dict(position=(106, 34), box=(118, 40))
PRIVACY_ICON = (30, 64 - 29)  # beside the label, in the button's own space
pack.layout(C + "yinsizhengce/yinsizhengce_shuping.csb", L.root([
    L.node("yinsizhengce", (340, 50), children=[
        L.sprite("button", "yinsizhengce/btn.png", tag=1, children=[
            L.sprite("icon", "yinsizhengce/btn_icon.png", PRIVACY_ICON),
            L.button_label("privacy_button", "Privacy", 180, 64, **PRIVACY_LABEL)]),
        L.sprite("button_alt", "yinsizhengce/btn_alt.png", tag=2, visible=False, children=[
            L.sprite("icon", "yinsizhengce/btn_icon.png", PRIVACY_ICON),
            L.button_label("privacy_button", "Privacy", 180, 64, **PRIVACY_LABEL)]),
    ]),
]))


# ---- rate, support, more games ---------------------------------------------------------------
def wiggle(name, frames=180, angle=8):
    """A rest, then a little shake: the loop of the corner buttons, so they catch a child's eye."""
    return track(name, "rotation", key(0, 0), key(frames - 40, 0), key(frames - 30, -angle),
                 key(frames - 20, angle), key(frames - 10, -angle / 2), key(frames, 0))


pack.layout(C + "rateus/rateus.csb", L.document(
    L.root([L.sprite("common", "rateus/pingjia_zhongwen.png", (100, 60))]),
    duration=180, tracks=[wiggle("common")]))
pack.layout(C + "kefu/kefu_shu_btn.csb", L.root([L.sprite("kefu", "kefu/btn.png", (60, 960))]))
pack.layout(C + "kefu/kefu_shu.csb", L.root([
    L.sprite("panel", "kefu/panel.png", (340, 512), children=[
        L.words("title", "support_title", "We are here to help", (260, 300), (420, 56), 36),
        L.words("body", "support_body", "Ask a grown-up to write to us from the game's page in the app store. "
                "We answer every message.", (260, 190), (420, 150), 24),
    ]),
    L.sprite("close", "kefu/close.png", (570, 700)),
]))
pack.layout(C + "moregames/moregames.csb", L.document(
    L.root([L.sprite("moregames", "moregames/moregame_zhongwen.png", (600, 86))]),
    duration=200, tracks=[wiggle("moregames", 200, 6)]))
# The button bar moves this view itself, so the button stands on the layout's origin.
pack.layout(C + "moregames/moregames_btn.csb", L.document(
    L.root([L.sprite("moregames", "moregames/moregame_zhongwen.png", (0, 0))]),
    duration=200, tracks=[wiggle("moregames", 200, 6)]))
