"""The registry of everything the pack holds, and the incremental build of it.

A family registers outputs by their path inside the pack ("common/hei.png", "sound/bg.mp3").
Each output carries a key: a hash of everything that decides its bytes (the SVG text, the sound
recipe's source and arguments, a copied file's contents). The build remembers the key of every
file it wrote, so a second build with unchanged sources touches nothing, and a file that no family
registers any more is removed.
"""

from __future__ import annotations

import hashlib
import inspect
import json
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable

# Bump when the way outputs are produced changes, so that every file is made anew.
GENERATOR_VERSION = "2"

COMMON = "common"
SOUND = "sound"
PARTICLE = "particle"
FONTS = "fonts"


@dataclass
class Output:
    path: str                        # inside the pack, with "/" separators
    key: str                         # hash of what decides the bytes
    make: Callable[[Path, "Tools"], None]  # writes the file at the given path
    origin: str                      # the family that registered it, for messages


@dataclass
class Tools:
    rsvg: str = "rsvg-convert"
    lame: str = "lame"
    png_rgba: str = "png_rgba"   # built with the game: gives opaque pictures their alpha channel


@dataclass
class Registry:
    outputs: dict[str, Output] = field(default_factory=dict)
    family: str = "?"

    def add(self, path: str, key: str, make: Callable[[Path, Tools], None]) -> None:
        path = path.strip("/")
        if path in self.outputs:
            other = self.outputs[path].origin
            raise BuildError(f"{path}: registered twice, by {other} and by {self.family}")
        digest = hashlib.sha256(f"{GENERATOR_VERSION}\0{key}".encode()).hexdigest()
        self.outputs[path] = Output(path, digest, make, self.family)

    def has(self, path: str) -> bool:
        return path.strip("/") in self.outputs


class BuildError(Exception):
    pass


REGISTRY = Registry()


def _sha(*parts: str | bytes) -> str:
    h = hashlib.sha256()
    for p in parts:
        h.update(p.encode() if isinstance(p, str) else p)
        h.update(b"\0")
    return h.hexdigest()


def _write_atomic(target: Path, data: bytes) -> None:
    target.parent.mkdir(parents=True, exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=target.parent, prefix=".tmp-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.chmod(tmp, 0o644)  # temporary files are private; the pack is not
    os.replace(tmp, target)


# ---------------------------------------------------------------------------------------------
# Registration API: what families call.

def picture(path: str, svg_text: str) -> None:
    """A PNG (RGBA) rendered from SVG text at the document's own width and height."""
    def make(target: Path, tools: Tools) -> None:
        target.parent.mkdir(parents=True, exist_ok=True)
        tmp = target.with_name(".tmp-" + target.name)
        result = subprocess.run([tools.rsvg, "--format=png", "-o", str(tmp)],
                                input=svg_text.encode(), capture_output=True)
        if result.returncode != 0:
            raise BuildError(f"{path}: rsvg-convert failed: {result.stderr.decode().strip()}")
        # rsvg-convert writes a fully opaque picture as RGB; the pack holds RGBA only.
        try:
            result = subprocess.run([tools.png_rgba, str(tmp)], capture_output=True)
        except OSError as e:
            raise BuildError(f"{path}: {tools.png_rgba} cannot run ({e}); build it first (target png_rgba)")
        if result.returncode != 0:
            raise BuildError(f"{path}: {result.stderr.decode().strip()}")
        os.replace(tmp, target)
    REGISTRY.add(path, _sha("picture", svg_text), make)


def data(path: str, content: str | bytes) -> None:
    """A file whose bytes are given (layouts, property lists, copied sources)."""
    raw = content.encode() if isinstance(content, str) else content
    REGISTRY.add(path, _sha("data", raw), lambda target, tools: _write_atomic(target, raw))


def copy(path: str, source: Path) -> None:
    """A file copied from outside the repository (fonts and their licences)."""
    st = source.stat()
    key = _sha("copy", str(source), str(st.st_size), str(st.st_mtime_ns))
    def make(target: Path, tools: Tools) -> None:
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
    REGISTRY.add(path, key, make)


def sound(path: str, recipe: Callable[..., "object"], *args, **kwargs) -> None:
    """A sound synthesised by recipe(*args) (returns a synth.Clip); ".mp3" paths are encoded
    with lame, ".wav" paths written as they are. The key covers the recipe's source and the
    synthesiser's, so editing either remakes the sound."""
    from . import synth
    key = _sha("sound", inspect.getsource(recipe), inspect.getsource(synth), repr(args),
               repr(sorted(kwargs.items())))
    def make(target: Path, tools: Tools) -> None:
        clip = recipe(*args, **kwargs)
        synth.write(clip, target, tools.lame)
    REGISTRY.add(path, key, make)


# ---------------------------------------------------------------------------------------------
# The build.

MANIFEST = ".manifest.json"


def build(out: Path, tools: Tools, jobs: int = 4, log=print) -> int:
    """Makes every output whose key changed or whose file is missing; removes outputs that are
    no longer registered. Returns the number of files written or removed."""
    manifest_path = out / MANIFEST
    try:
        old = json.loads(manifest_path.read_text())
    except (OSError, ValueError):
        old = {}
    todo = [o for o in REGISTRY.outputs.values()
            if old.get(o.path) != o.key or not (out / o.path).exists()]
    stale = [p for p in old if p not in REGISTRY.outputs]

    done: dict[str, str] = {p: k for p, k in old.items() if p in REGISTRY.outputs}
    failures: list[str] = []
    for path, error in _make_all([(o.path, str(out), tools) for o in todo], jobs):
        o = REGISTRY.outputs[path]
        if error is None:
            done[o.path] = o.key
        else:  # one bad output must not hide the others
            failures.append(f"{o.path} ({o.origin}): {error}")
            done.pop(o.path, None)
    for p in stale:
        try:
            (out / p).unlink()
        except FileNotFoundError:
            pass
    _write_atomic(manifest_path, json.dumps(done, indent=0, sort_keys=True).encode())
    if todo or stale:
        log(f"asset pack: {len(todo) - len(failures)} made, {len(stale)} removed, "
            f"{len(REGISTRY.outputs)} in the pack")
    if failures:
        raise BuildError("\n".join(failures))
    return len(todo) + len(stale)


def _make_one(job: tuple[str, str, Tools]) -> tuple[str, str | None]:
    """Makes one output in a worker; the registry came with the fork, so only its path travels."""
    path, out, tools = job
    try:
        REGISTRY.outputs[path].make(Path(out) / path, tools)
        return path, None
    except Exception as e:
        return path, str(e)


def _make_all(jobs_list: list[tuple[str, str, Tools]], jobs: int):
    """(path, error or None) for every job. The work is Python (sound synthesis, SVG text) and
    the interpreter runs one thread at a time, so it is spread over processes: forked after every
    family registered, each worker holds the registry and its makers as they are."""
    if len(jobs_list) > 1 and jobs > 1 and "fork" in multiprocessing.get_all_start_methods():
        with multiprocessing.get_context("fork").Pool(min(jobs, len(jobs_list))) as pool:
            yield from pool.imap_unordered(_make_one, jobs_list, chunksize=1)
    else:
        yield from map(_make_one, jobs_list)


# ---------------------------------------------------------------------------------------------
# Typed outputs on top of data(): each is checked before the pack is written.

SEARCH_PATHS = ("", COMMON, SOUND, PARTICLE)   # how the game finds a name: the root, then these
_layouts: list[tuple[str, dict, str]] = []


def resolve(name: str) -> str | None:
    """The pack path a name the code uses resolves to, as the game's file loader finds it."""
    for base in SEARCH_PATHS:
        candidate = f"{base}/{name}" if base else name
        if REGISTRY.has(candidate):
            return candidate
    return None


def layout(path: str, doc: dict) -> None:
    """A layout document (or just its root node). Checked against the format, and its pictures and
    nested layouts must be in the pack, once every family has registered."""
    from . import layout as L
    if "format" not in doc:
        doc = L.document(doc)
    data(path, L.dumps(doc))
    _layouts.append((path, doc, REGISTRY.family))


def layout_file(path: str, source: Path) -> None:
    """A hand-written layout source (JSON), checked like a generated one."""
    try:
        doc = json.loads(source.read_text(encoding="utf-8"))
    except (OSError, ValueError) as e:
        raise BuildError(f"{source}: not a readable JSON layout: {e}")
    from . import layout as L
    data(path, L.dumps(doc))
    _layouts.append((path, doc, str(source)))


def particle(path: str, definition: dict) -> None:
    from . import plist
    data(path, plist.dumps(definition))


def language(path: str, texts: list[tuple[str, str]]) -> None:
    from . import plist
    data(path, plist.dumps([{"id": i, "info": t} for i, t in texts]))


def debian_file(package: str, file_name: str) -> Path:
    """A file that an installed Debian package ships, found through the package's file list, so
    that no machine path is written into the sources."""
    result = subprocess.run(["dpkg", "-L", package], capture_output=True, text=True)
    if result.returncode != 0:
        raise BuildError(f"package {package} is not installed (it provides {file_name})")
    for line in result.stdout.splitlines():
        if line.endswith("/" + file_name) and Path(line).is_file():
            return Path(line)
    raise BuildError(f"package {package} has no file {file_name}")


def check_layouts() -> None:
    from . import layout as L
    errors = []
    for path, doc, origin in _layouts:
        for p in L.problems(doc, lambda n: resolve(n) is not None, lambda n: resolve(n) is not None):
            errors.append(f"{path} ({origin}): {p}")
    if errors:
        raise BuildError("layouts with problems:\n  " + "\n  ".join(errors))
