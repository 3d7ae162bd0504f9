"""Layout files: builders for node trees and timelines, and the check every layout passes before
it enters the pack (the format of docs/layout-format.md).

    root = L.root([L.sprite("title", "kaichang/title.png", (340, 820)),
                   L.sprite("start", "kaichang/start.png", (340, 300))])
    pack.layout("common/kaichang.csb", root)
"""

from __future__ import annotations

import json

NODE_TYPES = {"Node", "Sprite", "Text", "BitmapText", "LoadingBar", "Layout"}
MEMBERS = {
    "type": str, "name": str, "tag": int, "position": "vec2", "anchor": "vec2", "size": "vec2",
    "scale": "scale", "rotation": "number", "opacity": "byte", "cascadeOpacity": bool,
    "visible": bool, "color": "rgb", "z": int, "picture": str, "text": str, "fontSize": "number",
    "font": str, "textId": str, "align": str, "percent": "number", "file": str, "children": list,
}
TRACK_VALUES = {"position": "vec2", "scale": "vec2", "rotation": "number", "opacity": "byte",
                "visible": bool, "picture": str, "color": "rgb"}
EASES = {"linear", "step", "in", "out", "inOut", "backIn", "backOut"}
MAX_DEPTH = 64
DESIGN = (680, 1024)


# ---------------------------------------------------------------------------------------------
# Builders. Every keyword is a member of the format; None leaves a member out.

def node(name: str = "", position=(0, 0), children=(), type: str = "Node", **members) -> dict:
    n = {"type": type}
    if name:
        n["name"] = name
    if tuple(position) != (0, 0):
        n["position"] = [round(position[0], 2), round(position[1], 2)]
    for key, value in members.items():
        if value is not None:
            n[key] = list(value) if isinstance(value, tuple) else value
    if children:
        n["children"] = list(children)
    return n


def sprite(name: str, picture: str, position=(0, 0), children=(), **members) -> dict:
    return node(name, position, children, type="Sprite", picture=picture, **members)


def label(name: str, text: str, position=(0, 0), font_size: float = 28, text_id: str | None = None,
          box=None, **members) -> dict:
    """A text; with text_id its words come from the language files (text is the English shown
    until then), with box (w, h) it wraps and shrinks into that room, centred on position."""
    return node(name, position, type="Text", text=text, fontSize=font_size, textId=text_id,
                size=box, **members)


PLUM = (106, 61, 109)  # the game's outline colour, which its words on light cards take too
BUTTON_FONT = "fonts/NotoSans-Bold.ttf"


def words(name: str, text_id: str, english: str, position, box, font_size: float = 26, color=PLUM,
          **members) -> dict:
    """Words in the player's language (english until the language files fill them), wrapped and
    shrunk into box (w, h), centred on position. Words are never drawn into pictures."""
    return label(name, english, position, font_size, text_id=text_id, box=box, color=color, **members)


def button_label(text_id: str, english: str, w: float, h: float, position=None, box=None,
                 font_size: float | None = None, color=None, name: str = "label") -> dict:
    """A button's label: white candy letters ringed in plum, over a w x h button picture (placed in
    the button's own space), leaving room for its rim; position and box move it beside an icon."""
    return node(name, position or (w / 2, h / 2 + 3), type="BitmapText", text=english, textId=text_id,
                size=list(box or (w * 0.8, h * 0.56)), anchor=[0.5, 0.5],
                fontSize=font_size or round(h * 0.36), font=BUTTON_FONT,
                color=list(color) if color else None)


def root(children, size=DESIGN, name: str = "root") -> dict:
    return node(name, children=children, size=size, anchor=(0, 0))


def key(frame: int, value, ease: str | None = None) -> dict:
    k = {"frame": frame, "value": list(value) if isinstance(value, tuple) else value}
    if ease:
        k["ease"] = ease
    return k


def track(path: str, prop: str, *keys: dict) -> dict:
    return {"path": path, "property": prop, "keys": list(keys)}


def document(root_node: dict, duration: int | None = None, tracks=(), animations=()) -> dict:
    doc = {"format": "spotlight-layout", "version": 1, "fps": 60, "root": root_node}
    if duration is not None:
        doc["timeline"] = {"duration": duration, "tracks": list(tracks),
                           "animations": list(animations)}
    return doc


def dumps(doc: dict) -> str:
    return json.dumps(doc, indent=1, ensure_ascii=False) + "\n"


# ---------------------------------------------------------------------------------------------
# Checking.

def _is_number(v) -> bool:
    return isinstance(v, (int, float)) and not isinstance(v, bool)


def _value_ok(kind, v) -> bool:
    if kind in (str, bool, list):
        return isinstance(v, kind)
    if kind is int:
        return isinstance(v, int) and not isinstance(v, bool)
    if kind == "number":
        return _is_number(v)
    if kind == "byte":
        return isinstance(v, int) and not isinstance(v, bool) and 0 <= v <= 255
    if kind == "vec2":
        return isinstance(v, list) and len(v) == 2 and all(_is_number(x) for x in v)
    if kind == "scale":
        return _is_number(v) or _value_ok("vec2", v)
    if kind == "rgb":
        return (isinstance(v, list) and len(v) == 3
                and all(isinstance(x, int) and 0 <= x <= 255 for x in v))
    return False


def problems(doc, picture_exists=lambda p: True, layout_exists=lambda p: True) -> list[str]:
    """Everything wrong with a layout document, each as "where: what"."""
    out: list[str] = []
    if not isinstance(doc, dict):
        return ["the document is not a JSON object"]
    if doc.get("format") != "spotlight-layout":
        out.append('"format" must be "spotlight-layout"')
    if doc.get("version") != 1:
        out.append('"version" must be 1')
    paths: set[str] = set()

    def walk(n, where: str, depth: int, name_path: str):
        if depth > MAX_DEPTH:
            out.append(f"{where}: nested deeper than {MAX_DEPTH} levels")
            return
        if not isinstance(n, dict):
            out.append(f"{where}: a node must be an object")
            return
        t = n.get("type")
        if t not in NODE_TYPES:
            out.append(f"{where}: unknown node type {t!r}")
        for k, v in n.items():
            kind = MEMBERS.get(k)
            if kind is None:
                out.append(f"{where}: unknown member {k!r}")
            elif not _value_ok(kind, v):
                out.append(f"{where}: member {k!r} has the wrong type or range ({v!r})")
        if t in ("Sprite", "LoadingBar") and isinstance(n.get("picture"), str):
            if not picture_exists(n["picture"]):
                out.append(f"{where}: picture {n['picture']!r} is not in the pack")
        if t == "Layout" and isinstance(n.get("file"), str) and not layout_exists(n["file"]):
            out.append(f"{where}: layout {n['file']!r} is not in the pack")
        paths.add(name_path)
        for i, c in enumerate(n.get("children", []) if isinstance(n.get("children"), list) else []):
            cname = c.get("name", "") if isinstance(c, dict) else ""
            cpath = f"{name_path}/{cname}" if name_path else cname
            walk(c, f"{where}/{cname or '#' + str(i)}", depth + 1, cpath)

    if "root" not in doc:
        out.append('no "root" node')
    else:
        walk(doc["root"], "root", 1, "")
    tl = doc.get("timeline")
    if tl is not None:
        if not isinstance(tl, dict) or not _is_number(tl.get("duration")):
            out.append('timeline: needs a numeric "duration"')
            return out
        for i, tr in enumerate(tl.get("tracks", [])):
            where = f"timeline track {i}"
            if not isinstance(tr, dict):
                out.append(f"{where}: must be an object")
                continue
            kind = TRACK_VALUES.get(tr.get("property"))
            if kind is None:
                out.append(f"{where}: unknown property {tr.get('property')!r}")
            if tr.get("path") not in paths:
                out.append(f"{where}: no node at path {tr.get('path')!r}")
            for k in tr.get("keys", []):
                if not isinstance(k, dict) or not isinstance(k.get("frame"), int):
                    out.append(f"{where}: a key needs an integer frame")
                    continue
                if kind and not _value_ok(kind, k.get("value")):
                    out.append(f"{where}: key at frame {k['frame']} has a bad value {k.get('value')!r}")
                if k.get("ease", "linear") not in EASES:
                    out.append(f"{where}: unknown ease {k.get('ease')!r}")
                if k["frame"] > tl["duration"]:
                    out.append(f"{where}: key at frame {k['frame']} lies past the duration")
        for a in tl.get("animations", []):
            if not (isinstance(a, dict) and isinstance(a.get("name"), str)
                    and isinstance(a.get("from"), int) and isinstance(a.get("to"), int)):
                out.append(f"timeline: animation {a!r} needs a name, from and to")
    return out
