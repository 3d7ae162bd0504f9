#!/usr/bin/env python3
"""Builds Spotlight's asset pack from the sources in assets/.

Every module in assets/families/ is imported in name order; each registers the files it makes with
spotlight_assets.pack. Then only the files whose sources changed are made again, and files that no
family makes any more are removed.

    build_pack.py --source assets --out build/pack [--jobs 4]
"""

from __future__ import annotations

import argparse
import importlib.util
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.dont_write_bytecode = True  # the source tree stays clean

from spotlight_assets import pack  # noqa: E402


def load_families(source: Path) -> None:
    # Modules whose names start with "_" are shared by families (geometry, palettes of a screen)
    # and imported by them, not loaded as families of their own.
    sys.path.insert(0, str(source / "families"))
    for module_path in sorted((source / "families").glob("[!_]*.py")):
        pack.REGISTRY.family = module_path.stem
        found = importlib.util.spec_from_file_location(f"families.{module_path.stem}", module_path)
        module = importlib.util.module_from_spec(found)
        found.loader.exec_module(module)
    # Hand-written layouts: assets/layouts/X.csb.json becomes common/X.csb.
    pack.REGISTRY.family = "layouts"
    for source_path in sorted((source / "layouts").rglob("*.json")):
        relative = source_path.relative_to(source / "layouts").as_posix()
        pack.layout_file(f"{pack.COMMON}/{relative[:-len('.json')]}", source_path)
    pack.REGISTRY.family = "?"


# What the generator runs, and the Debian package that has each (scripts/packages.txt).
TOOLS = [("rsvg", "rsvg-convert", "librsvg2-bin", "draws the pictures"),
         ("lame", "lame", "lame", "encodes the sounds"),
         (None, "dpkg", "dpkg", "finds the font packages' files")]


def missing_tools(args) -> list[str]:
    """One line for each tool that is not there, so a fresh machine learns all it lacks at once."""
    lines = []
    for option, default, package, role in TOOLS:
        program = getattr(args, option) if option else default
        if shutil.which(program) is None:
            lines.append(f"{program} is missing; it {role}: install the Debian package {package}")
    return lines


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", type=Path, required=True, help="the assets/ folder")
    ap.add_argument("--out", type=Path, required=True, help="the pack folder to build")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--rsvg", default="rsvg-convert")
    ap.add_argument("--lame", default="lame")
    ap.add_argument("--png-rgba", default="png_rgba", help="the helper built with the game (target png_rgba)")
    args = ap.parse_args()
    if missing := missing_tools(args):
        print("asset pack: " + "\n  ".join(["the build needs tools that are not installed:", *missing]),
              file=sys.stderr)
        return 1
    try:
        load_families(args.source.resolve())
        pack.check_layouts()
        pack.build(args.out, pack.Tools(args.rsvg, args.lame, args.png_rgba), args.jobs)
    except pack.BuildError as e:
        print(f"asset pack: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
