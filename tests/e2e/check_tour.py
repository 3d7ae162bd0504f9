"""Runs spotlight tour over three screens at two sizes in two languages and checks that it wrote every file it lists,
each a PNG of its size, and an index whose every picture is one of them."""
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile

spotlight = sys.argv[1]
out = pathlib.Path(tempfile.mkdtemp(prefix="spotlight-tour-"))
failures = []
try:
    run = subprocess.run([spotlight, "tour", "--out", str(out), "--sizes", "360x640,400x900",
                          "--languages", "3,11", "--screens", "consent,home,exit"], capture_output=True, text=True, timeout=300)
    listed = [pathlib.Path(line) for line in run.stdout.splitlines() if line.strip()]
    if run.returncode != 0:
        failures.append(f"tour exited {run.returncode}: {run.stderr.strip()}")
    pictures = [p for p in listed if p.suffix == ".png"]
    if out / "index.html" not in listed:
        failures.append("tour does not list its index.html")
    if not pictures:
        failures.append("tour listed no pictures")
    for p in pictures:
        data = p.read_bytes() if p.exists() else b""
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            failures.append(f"{p.name} is listed but is not a PNG")
            continue
        w, h = struct.unpack(">II", data[16:24])
        size = re.search(r"_(\d+)x(\d+)_", p.name)
        if not size or (w, h) != (int(size.group(1)), int(size.group(2))):
            failures.append(f"{p.name} is {w}x{h}")
    for size in ("360x640", "400x900"):
        for language in ("alaboyu", "riyu"):
            if not any(f"_{size}_{language}." in p.name for p in pictures):
                failures.append(f"no picture at {size} in {language}")
    index = (out / "index.html").read_text(encoding="utf-8") if (out / "index.html").exists() else ""
    shown = set(re.findall(r'<img src="([^"]+)"', index))
    if shown != {p.name for p in pictures}:
        failures.append(f"the index shows {sorted(shown ^ {p.name for p in pictures})} beyond or short of the files")
    # One row a screen asked for, each with a picture for every size and language.
    rows = index.count('<td class="name">')
    if rows != 3 or len(pictures) != 3 * 4:
        failures.append(f"{rows} rows and {len(pictures)} pictures for 3 screens at 2 sizes in 2 languages")
finally:
    shutil.rmtree(out, ignore_errors=True)

for f in failures:
    print(f)
sys.exit(1 if failures else 0)
