"""The free fonts the text widgets use, copied from the Debian packages that ship them, with each
package's licence beside them."""

from spotlight_assets import pack

FONTS = [  # (package, file); the text widgets try them in this order for each character, a bold
           # text the bold face of each family
    ("fonts-noto-core", "NotoSans-Regular.ttf"),
    ("fonts-noto-core", "NotoSans-Bold.ttf"),
    ("fonts-noto-core", "NotoSansArabic-Regular.ttf"),
    ("fonts-noto-core", "NotoSansArabic-Bold.ttf"),
    ("fonts-noto-core", "NotoSansThai-Regular.ttf"),
    ("fonts-noto-core", "NotoSansThai-Bold.ttf"),
    ("fonts-noto-cjk", "NotoSansCJK-Regular.ttc"),
    ("fonts-dejavu-core", "DejaVuSans.ttf"),
]

for package, file_name in FONTS:
    pack.copy(f"{pack.FONTS}/{file_name}", pack.debian_file(package, file_name))
for package in sorted({p for p, _ in FONTS}):
    pack.copy(f"{pack.FONTS}/LICENSE-{package}.txt", pack.debian_file(package, "copyright"))
