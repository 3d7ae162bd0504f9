#!/usr/bin/env python3
"""Renders screens of the built pack to PNG the way the game fits layouts to a window, so that a
drawing can be judged on a phone's shape before the game itself renders it.

    preview.py --pack build/pack --size 1080x2340 --out home.png \\
        kaichang_bj.csb:center:big kaichang.csb:center:small:pin \\
        yinsizhengce/yinsizhengce_shuping.csb:bottom:small

Each layer is FILE:ALIGN:SCALE[:pin]; ALIGN is center, bottom, left-top, left-bottom or
right-bottom; SCALE is big or small (cover or fit the 680 x 1024 design size). "pin" stands the
root's other children on the window's bottom edge as the home screen does. Timelines are shown at
their first frame.
"""

from __future__ import annotations

import argparse
import base64
import json
import math
import subprocess
import sys
from pathlib import Path

DESIGN = (680, 1024)
SEARCH = ("", "common", "sound", "particle")
KEEP_PLACE = {"title", "start", "common"}


def mat_mul(a, b):
    return (a[0] * b[0] + a[2] * b[1], a[1] * b[0] + a[3] * b[1],
            a[0] * b[2] + a[2] * b[3], a[1] * b[2] + a[3] * b[3],
            a[0] * b[4] + a[2] * b[5] + a[4], a[1] * b[4] + a[3] * b[5] + a[5])


def translate(x, y):
    return (1, 0, 0, 1, x, y)


def scale(sx, sy):
    return (sx, 0, 0, sy, 0, 0)


def rotate_cw(deg):
    r = math.radians(-deg)  # clockwise in a y-up space
    return (math.cos(r), math.sin(r), -math.sin(r), math.cos(r), 0, 0)


class Pack:
    def __init__(self, root: Path):
        self.root = root
        self._sizes = {}

    def find(self, name):
        for base in SEARCH:
            p = self.root / base / name if base else self.root / name
            if p.is_file():
                return p
        return None

    def picture_size(self, path: Path):
        if path not in self._sizes:
            data = path.read_bytes()[16:24]
            self._sizes[path] = (int.from_bytes(data[:4], "big"), int.from_bytes(data[4:], "big"))
        return self._sizes[path]


def render_node(pack, node, parent_m, out, flip_h, frame0):
    pos = node.get("position", [0, 0])
    kind = node["type"]
    pic = pack.find(node["picture"]) if kind in ("Sprite", "LoadingBar") and "picture" in node else None
    size = node.get("size") or (pack.picture_size(pic) if pic else [0, 0])
    anchor = node.get("anchor", [0.5, 0.5] if kind in ("Sprite", "Text") else [0, 0])
    sc = node.get("scale", 1)
    sx, sy = (sc, sc) if isinstance(sc, (int, float)) else sc
    over = frame0.get(id(node), {})
    pos = over.get("position", pos)
    m = mat_mul(parent_m, translate(*pos))
    m = mat_mul(m, rotate_cw(over.get("rotation", node.get("rotation", 0))))
    m = mat_mul(m, scale(sx, sy))
    m = mat_mul(m, translate(-anchor[0] * size[0], -anchor[1] * size[1]))
    if not node.get("visible", True):
        return
    opacity = over.get("opacity", node.get("opacity", 255)) / 255
    # A y-up node space drawn into the y-down picture: flip, then lift by the node's height.
    world = mat_mul((1, 0, 0, -1, 0, flip_h), m)
    if pic:
        draw = mat_mul(world, (1, 0, 0, -1, 0, size[1]))
        href = "data:image/png;base64," + base64.b64encode(pic.read_bytes()).decode()
        out.append(f'<image transform="matrix({",".join(f"{v:.4f}" for v in draw)})" width="{size[0]}" '
                   f'height="{size[1]}" opacity="{opacity:.3f}" href="{href}"/>')
    elif kind == "Text":
        c = node.get("color", [255, 255, 255])
        draw = mat_mul(world, (1, 0, 0, -1, 0, 0))
        out.append(f'<text transform="matrix({",".join(f"{v:.4f}" for v in draw)})" x="{anchor[0] * 0}" '
                   f'font-family="Noto Sans" font-size="{node.get("fontSize", 24)}" text-anchor="middle" '
                   f'dominant-baseline="central" fill="rgb({c[0]},{c[1]},{c[2]})" opacity="{opacity:.3f}">'
                   f'{node.get("text", "")}</text>')
    for child in node.get("children", []):
        render_node(pack, child, m, out, flip_h, frame0)


def first_frame(doc):
    """Values of the timeline at frame 0, by node."""
    by_path = {}

    def walk(n, path):
        by_path[path] = n
        for c in n.get("children", []):
            walk(c, f"{path}/{c.get('name', '')}" if path else c.get("name", ""))
    walk(doc["root"], "")
    out = {}
    for tr in doc.get("timeline", {}).get("tracks", []):
        n = by_path.get(tr["path"])
        keys = tr["keys"]
        if n is not None and keys and keys[0]["frame"] == 0:
            out.setdefault(id(n), {})[tr["property"]] = keys[0]["value"]
    return out


def layer(pack, layer_arg, w, h, out):
    file, align, how, *flags = layer_arg.split(":")
    doc = json.loads(pack.find(file).read_text())
    root = doc["root"]
    s = max(w / DESIGN[0], h / DESIGN[1]) if how == "big" else min(w / DESIGN[0], h / DESIGN[1])
    sw, sh = DESIGN[0] * s, DESIGN[1] * s
    x, y = {"center": ((w - sw) / 2, (h - sh) / 2), "bottom": ((w - sw) / 2, 0),
            "left-top": (0, h - sh), "left-bottom": (0, 0), "right-bottom": (w - sw, 0)}[align]
    if "pin" in flags:
        # The window's bottom edge in the root's own space.
        bottom = -y / s
        for c in root.get("children", []):
            if c.get("name") not in KEEP_PLACE:
                c["anchor"] = [0.5, 0]
                c["position"] = [c.get("position", [0, 0])[0], bottom]
    base = mat_mul(translate(x, y), scale(s, s))
    render_node(pack, {**root, "anchor": [0, 0], "position": [0, 0]}, base, out, h, first_frame(doc))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--pack", type=Path, required=True)
    ap.add_argument("--size", default="720x1280")
    ap.add_argument("--out", type=Path, required=True)
    ap.add_argument("layers", nargs="+")
    args = ap.parse_args()
    w, h = (int(v) for v in args.size.split("x"))
    body = [f'<rect width="{w}" height="{h}" fill="#000"/>']
    pack = Pack(args.pack)
    for layer_arg in args.layers:
        layer(pack, layer_arg, w, h, body)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">' + "".join(body) + "</svg>")
    result = subprocess.run(["rsvg-convert", "-o", str(args.out)], input=svg.encode(), capture_output=True)
    if result.returncode:
        sys.exit(result.stderr.decode())


if __name__ == "__main__":
    main()
