"""What the PC stands in for a phone's own screens with: the card of a short notice ("Saved to
..."), the card of a small dialog (rating, an address to open), its stars and its button, and the
privacy policy as a page to open in a browser. The words are drawn by the host over these cards,
so the pictures carry none."""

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
