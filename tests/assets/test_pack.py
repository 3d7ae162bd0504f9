"""The pack's build remakes exactly what changed."""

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
