"""Checks what seed_launch_dump.txt wrote: the tree, the store and the host calls as documented."""
import json
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


tree = json.loads((out / "tree.json").read_text())
check(tree["type"] == "Scene", f"the root is a {tree['type']}, not the running Scene")
node_keys = {"name", "tag", "type", "visible", "opacity", "x", "y", "z", "scaleX", "scaleY", "rotation",
             "anchor", "size", "box", "picture", "text", "percent", "actions", "children"}


def walk(node, path):
    missing = node_keys - node.keys()
    check(not missing, f"{path or 'scene'} lacks {sorted(missing)}")
    check(len(node["box"]) == 4 and len(node["anchor"]) == 2 and len(node["size"]) == 2,
          f"{path}: box, anchor or size has the wrong length")
    for child in node["children"]:
        walk(child, f"{path}/{child['name']}")


walk(tree, "")

store = json.loads((out / "store.json").read_text())
check(store.get("yinsi_agree") == {"type": "bool", "value": True}, f"yinsi_agree is {store.get('yinsi_agree')}")
check(store.get("sound_flag") == {"type": "bool", "value": False}, f"sound_flag is {store.get('sound_flag')}")
check(store.get("language", {}).get("type") == "int", f"language is {store.get('language')}")
check(list(store) == sorted(store), "store keys are not sorted")

for number, line in enumerate((out / "calls.jsonl").read_text().splitlines(), 1):
    call = json.loads(line)
    check({"t", "method", "sig", "arg"} <= call.keys(), f"call {number} lacks a field: {line}")
    check(0 <= call["t"] <= 1.5, f"call {number} at {call['t']} s, outside the run")
for number, line in enumerate((out / "sounds.jsonl").read_text().splitlines(), 1):
    json.loads(line)

if failures:
    print("\n".join(failures))
    sys.exit(1)
