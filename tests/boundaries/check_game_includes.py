"""game/ includes the engine's public headers and nothing of SDL, curl, SQLite or JNI, nor the
engine's own backend headers (which include or drive those). Lists every offending line."""
import pathlib
import re
import sys

FORBIDDEN = [
    (re.compile(r"^\s*#\s*include\s*[<\"](SDL2?/|SDL[_.]|SDL\.h)"), "SDL"),
    (re.compile(r"^\s*#\s*include\s*[<\"]curl/"), "curl"),
    (re.compile(r"^\s*#\s*include\s*[<\"]sqlite3"), "SQLite"),
    (re.compile(r"^\s*#\s*include\s*[<\"]jni"), "JNI"),
    (re.compile(r"^\s*#\s*include\s*\"engine/(net/curl_transfer|render/sdl_painter|media/mixer_audio|media/font_chain)\.h\""),
     "an engine backend header"),
]


def main(root):
    found = []
    for path in sorted(pathlib.Path(root, "game").rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            for pattern, what in FORBIDDEN:
                if pattern.search(line):
                    found.append(f"{path.relative_to(root)}:{number}: {what}: {line.strip()}")
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
