"""Pictures of the view framework's drag and drop: the ribbon of the fading trail behind a dragged
item. The page dots under paged tool panels come with the shell's small pictures."""

from spotlight_assets import pack, svg
from spotlight_assets.svg import doc

# The trail's ribbon: white, so the streak's colour tints it, and soft at both long edges, so the
# trail reads as a glow rather than a band.
_GLOW = ('<defs><linearGradient id="streak_glow" x1="0" y1="0" x2="0" y2="1">'
         '<stop offset="0" stop-color="#ffffff" stop-opacity="0"/>'
         '<stop offset="0.5" stop-color="#ffffff" stop-opacity="1"/>'
         '<stop offset="1" stop-color="#ffffff" stop-opacity="0"/>'
         '</linearGradient></defs>')
pack.picture("common/streak.png", doc(16, 16, _GLOW, svg.rect(0, 0, 16, 16, 0, "url(#streak_glow)")))
