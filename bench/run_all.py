#!/usr/bin/env python3
"""Runs every figure of bench/ several times and prints, for each, the median and the spread.

Each bench prints its figures as ratios against a baseline measured in the same process; on a
machine shared with other work only those ratios are worth comparing, and only their medians.

    bench/run_all.py BUILD_DIR [--runs 5] [--only NAME]
"""

from __future__ import annotations

import argparse
import os
import re
import statistics
import subprocess
import sys
from pathlib import Path

# Each bench and what it needs to find: the pack for those that run the game.
BENCHES = ["paint_bench", "makeup_stroke_bench", "bench_screenshot", "bench_long_script", "bench_launch",
           "bench_png_decode", "bench_render", "bench_headless_frames"]
FIGURE = re.compile(r"^(ratio|speed) (.+?)\s{2,}([0-9.]+)x?\s")


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build", type=Path)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--only", action="append", default=[])
    args = ap.parse_args()
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               SPOTLIGHT_PACK=str((args.build / "pack").resolve()))
    for name in args.only or BENCHES:
        exe = args.build / "bench" / name
        if not exe.exists():
            continue
        figures: dict[str, list[float]] = {}
        targets: dict[str, str] = {}
        for _ in range(args.runs):
            out = subprocess.run([str(exe)], env=env, capture_output=True, text=True).stdout
            for line in out.splitlines():
                if m := FIGURE.match(line):
                    figures.setdefault(m[2], []).append(float(m[3]))
                    if t := re.search(r"target ([<>]=) ([0-9.]+)", line):
                        targets[m[2]] = f"{t[1]} {t[2]}"
        print(f"{name}:")
        for what, values in figures.items():
            median = statistics.median(values)
            target = targets.get(what, "")
            held = ""
            if target:
                op, goal = target.split()
                held = "holds" if (median <= float(goal) if op == "<=" else median >= float(goal)) else "MISSED"
            print(f"  {what:<62} median {median:9.3f}  [{min(values):.3f} .. {max(values):.3f}]"
                  f"  {target} {held}".rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main())
