"""What the PC stands in for a phone's own screens with: the card of a short notice ("Saved to
..."), the card of a small dialog (rating, an address to open), its stars and its button, the
simulated adverts (a full-window card, a rewarded video, the banner strip), the splash, and the
privacy policy as a page to open in a browser. The words are drawn by the host over these cards,
in the player's language, so the pictures carry none."""

from spotlight_assets import pack, svg
from spotlight_assets.svg import doc, tone, WHITE

D = "common/desktop/"

# A notice: a slim lilac card across the lower middle of the screen.
pack.picture(D + "notice.png", doc(560, 150, svg.panel(4, 4, 552, 142, "lilac", radius=36)))

# A dialog: the same card, taller, with room for a title, a line and a row of stars or a button.
pack.picture(D + "dialog.png", doc(560, 400, svg.panel(4, 4, 552, 392, "lilac")))

# The rating's stars: lit in the show's yellow, unlit as a pale lilac shape of the same star.
pack.picture(D + "star_on.png", doc(84, 84, svg.star(42, 44, 36, "yellow"), svg.sparkle(24, 22, 7, WHITE)))
pack.picture(D + "star_off.png", doc(84, 84, svg.star(42, 44, 36, "lilac")))

# The dialog's button: a yellow candy pill; its word is drawn on it.
pack.picture(D + "button.png", doc(240, 92, svg.candy_button(120, 44, 232, 80, "yellow")))

# Behind a full-window card: the game's soft sky, stretched over the whole window.
_sky_defs, _sky = svg.vgrad(tone("lilac", 0), tone("pink", 0), tone("cream", 0))
pack.picture(D + "backdrop.png", doc(68, 102, _sky_defs, svg.rect(0, 0, 68, 102, 0, _sky, None, 0)))

# A simulated advert: a tall card with a little television on it, its screen showing a play sign
# (a video) or a star (an advert); the title, the countdown and the close button are the host's.
def _television(hue: str, screen: str) -> str:
    defs, glass = svg.vgrad(tone("sky", 0), tone("sky", 1))
    body = svg.rect(150, 150, 260, 200, 36, tone(hue, 1), svg.OUTLINE, svg.OUTLINE_W)
    antennae = (svg.path("M 250,150 L 215,100", "none", svg.OUTLINE, 6)
                + svg.path("M 310,150 L 345,100", "none", svg.OUTLINE, 6)
                + svg.circle(215, 100, 10, tone("yellow", 1), svg.OUTLINE, 3)
                + svg.circle(345, 100, 10, tone("yellow", 1), svg.OUTLINE, 3))
    inner = defs + svg.rect(175, 172, 210, 150, 24, glass, svg.OUTLINE, 3)
    feet = svg.rect(200, 346, 30, 18, 8, tone(hue, 2), svg.OUTLINE, 3) + svg.rect(
        330, 346, 30, 18, 8, tone(hue, 2), svg.OUTLINE, 3)
    return antennae + feet + body + inner + screen


_PLAY = svg.polygon([(258, 212), (258, 282), (316, 247)], WHITE, svg.OUTLINE, 5)
pack.picture(D + "advert.png", doc(560, 700, svg.panel(4, 4, 552, 692, "lilac"),
                                   _television("pink", svg.star(280, 248, 46, "yellow"))))
pack.picture(D + "video.png", doc(560, 700, svg.panel(4, 4, 552, 692, "mint"),
                                  _television("peach", _PLAY), svg.sparkle(140, 150, 12), svg.sparkle(430, 330, 9)))

# The banner advert: a slim cream strip with a lilac rim, the size a phone's banner takes.
pack.picture(D + "banner.png", doc(340, 50, svg.rect(3, 3, 334, 44, 16, tone("cream", 0), tone("lilac", 2), 3),
                                   svg.star(26, 25, 13, "yellow"), svg.star(314, 25, 13, "yellow")))

# The privacy policy, as the page a phone's host opens in its browser.
POLICY = """<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Spotlight: privacy policy</title>
<style>
body {{ font-family: "Noto Sans", sans-serif; max-width: 40em; margin: 2em auto; padding: 0 1em;
       background: {cream}; color: #6a3d6d; line-height: 1.5; }}
h1 {{ color: {pink}; }}
</style></head>
<body>
<h1>Spotlight: privacy policy</h1>
<p>Spotlight is a game for children. This page says what the game keeps and what it sends, in
words a parent can check in a minute.</p>
<h2>What stays on this device</h2>
<p>The game remembers the child's progress (steps played, rewards, cards, the sound switch, the
language and whether these terms were accepted) in a small file on this device. Nothing of it
leaves the device.</p>
<h2>What is sent</h2>
<p>Only after the terms are accepted, the game asks its publisher's server for the list of other
apps it shows in its panels, with their pictures. These requests carry no name, no account and
nothing the child typed or drew.</p>
<h2>Adverts and pictures</h2>
<p>On a phone, adverts are shown by the phone app around the game. On a computer they are only
simulated: nothing is loaded or sent. A picture taken with the camera button is saved only when
the child keeps it, in the pictures folder of this device.</p>
<h2>Questions</h2>
<p>Ask the publisher through the support button on the game's home screen.</p>
</body></html>
""".format(cream=tone("cream", 0), pink=tone("pink", 2))
pack.data(D + "privacy.html", POLICY)
