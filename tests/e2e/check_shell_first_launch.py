"""Checks what shell_first_launch.txt wrote at each step of a first launch."""
import json
import pathlib
import sys

out = pathlib.Path(sys.argv[1])
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def classes(node):
    yield node["type"]
    for child in node["children"]:
        yield from classes(child)


def screen(name):
    tree = json.loads((out / f"{name}.json").read_text())
    main = next(c for c in tree["children"] if c["type"] == "MainLayer")
    return [c["type"] for c in main["children"]], tree


for step, expected in [("consent", "YinSiView"), ("logo", "LogoView"), ("home", "HomeView"), ("map", "MapView")]:
    shown, _ = screen(step)
    check(shown == [expected], f"{step}: the main layer shows {shown}, not {expected}")

_, makeup = screen("makeup")
banner = next(c for c in makeup["children"] if c["name"] == "banner_bg")
check(banner["visible"], "the banner strip shows on the makeup step once loaded and asked for")

calls = [json.loads(line) for line in (out / "calls.jsonl").read_text().splitlines()]
methods = [c["method"] for c in calls]
check(methods[:3] == ["getLanguage", "getBannerHeight", "setBannerY"], f"start-up asks {methods[:3]}")
check(methods.count("showSplash") == 1, "one splash, after the terms were accepted")
check("showInterstitial" not in methods, "no interstitial on the way to the makeup step")
check(methods.count("showBanner") == 2, f"banner asked for on the map and the makeup step: {methods}")
splash = methods.index("showSplash")
check("showBanner" not in methods[:splash], "nothing is advertised before consent")

sounds = [json.loads(line) for line in (out / "sounds.jsonl").read_text().splitlines()]
effects = [s["path"] for s in sounds if s["op"] == "playEffect"]
check(effects[:2] == ["yinsizhengce_res/tanchukuang.mp3", "yinsizhengce_res/tanjinkuang.mp3"],
      f"the dialog's sounds come first: {effects[:2]}")
check(effects.count("click_btn.mp3") >= 2, "start and the station click")
music = [s["path"] for s in sounds if s["op"] == "playMusic"]
check(music and all(m == "sound/bg.mp3" for m in music), f"every screen so far plays sound/bg.mp3: {music}")

store = json.loads((out / "store.json").read_text())
check(store.get("yinsi_agree", {}).get("value") is True, "consent is saved")
check(store.get("language", {}).get("value") == 2, "the reported language is saved")

if failures:
    print("\n".join(failures))
    sys.exit(1)
print("first launch: consent, logo, home, map and the makeup station as expected")
