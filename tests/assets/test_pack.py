"""The pack's build remakes exactly what changed."""

import os
import shutil
import struct
import tempfile
import unittest
from pathlib import Path

from spotlight_assets import pack


class IncrementalBuild(unittest.TestCase):
    def setUp(self):
        pack.REGISTRY.outputs.clear()
        self.dir = tempfile.TemporaryDirectory()
        self.out = Path(self.dir.name)
        self.lines = []

    def tearDown(self):
        self.dir.cleanup()

    def build(self, files):
        pack.REGISTRY.outputs.clear()
        for path, text in files.items():
            pack.data(path, text)
        return pack.build(self.out, pack.Tools(), jobs=2, log=self.lines.append)

    def test_unchanged_sources_make_nothing(self):
        self.assertEqual(self.build({"common/a.csb": "A", "common/b.csb": "B"}), 2)
        before = {p: p.stat().st_mtime_ns for p in self.out.rglob("*.csb")}
        self.assertEqual(self.build({"common/a.csb": "A", "common/b.csb": "B"}), 0)
        self.assertEqual(before, {p: p.stat().st_mtime_ns for p in self.out.rglob("*.csb")})

    def test_a_changed_source_remakes_only_its_file(self):
        self.build({"common/a.csb": "A", "common/b.csb": "B"})
        b_time = (self.out / "common/b.csb").stat().st_mtime_ns
        self.assertEqual(self.build({"common/a.csb": "A2", "common/b.csb": "B"}), 1)
        self.assertEqual((self.out / "common/a.csb").read_text(), "A2")
        self.assertEqual((self.out / "common/b.csb").stat().st_mtime_ns, b_time)

    def test_a_deleted_output_is_made_again(self):
        self.build({"common/a.csb": "A"})
        (self.out / "common/a.csb").unlink()
        self.assertEqual(self.build({"common/a.csb": "A"}), 1)
        self.assertTrue((self.out / "common/a.csb").exists())

    def test_a_file_no_family_makes_leaves_the_pack(self):
        self.build({"common/a.csb": "A", "common/old.csb": "O"})
        self.assertEqual(self.build({"common/a.csb": "A"}), 1)
        self.assertFalse((self.out / "common/old.csb").exists())

    def test_two_families_cannot_make_the_same_file(self):
        pack.REGISTRY.outputs.clear()
        pack.data("common/a.csb", "A")
        with self.assertRaises(pack.BuildError):
            pack.data("common/a.csb", "B")

    def test_a_failing_output_is_named_and_the_others_are_still_made(self):
        pack.REGISTRY.outputs.clear()
        for n in range(6):
            pack.data(f"common/{n}.csb", str(n))
        def broken(target, tools):
            raise ValueError("no such colour")
        pack.REGISTRY.add("common/broken.csb", "broken", broken)
        with self.assertRaisesRegex(pack.BuildError, r"common/broken.csb \(\?\): no such colour"):
            pack.build(self.out, pack.Tools(), jobs=3, log=self.lines.append)
        self.assertEqual(sorted(p.name for p in self.out.rglob("*.csb")), [f"{n}.csb" for n in range(6)])

    @unittest.skipUnless(shutil.which("rsvg-convert") and os.environ.get("SPOTLIGHT_PNG_RGBA"),
                         "needs rsvg-convert and the png_rgba helper")
    def test_an_opaque_picture_is_written_with_an_alpha_channel(self):
        pack.REGISTRY.outputs.clear()
        pack.picture("common/opaque.png", '<svg xmlns="http://www.w3.org/2000/svg" width="7" height="5">'
                     '<rect width="7" height="5" fill="#3080f0"/></svg>')
        pack.picture("common/clear.png", '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="3">'
                     '<circle cx="2" cy="1.5" r="1" fill="red"/></svg>')
        pack.build(self.out, pack.Tools(png_rgba=os.environ["SPOTLIGHT_PNG_RGBA"]), jobs=2, log=self.lines.append)
        for name, size in (("opaque.png", (7, 5)), ("clear.png", (4, 3))):
            header = (self.out / "common" / name).read_bytes()[16:26]
            width, height, depth, colour = struct.unpack(">IIBB", header)
            self.assertEqual(((width, height), depth, colour), (size, 8, 6), name)

    def test_a_layout_naming_a_missing_picture_stops_the_build(self):
        from spotlight_assets import layout as L
        pack.REGISTRY.outputs.clear()
        pack._layouts.clear()
        pack.layout("common/x.csb", L.root([L.sprite("a", "nowhere.png")]))
        with self.assertRaisesRegex(pack.BuildError, "nowhere.png"):
            pack.check_layouts()
        pack._layouts.clear()


if __name__ == "__main__":
    unittest.main()
