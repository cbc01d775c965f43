"""Runs the real bake on small sources of its own.

usage: /usr/bin/python3 -m unittest discover -s tests/bake
"""

import plistlib
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

from fontTools.ttLib import TTFont
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]

BLOCKS = """
    from art.canvas import Picture, Sheet, canvas

    def block(n):
        size = f'width="{5 + 3 * n}" height="{60 - 4 * n}"'
        return canvas(80, 90, f'<rect x="{n}" y="7" {size} fill="rgb({20 * n},0,0)"/>')

    def outputs():
        frames = {f"block_{n}.png": block(n) for n in range(1, 13)}
        yield Sheet("blocks.plist", frames | {"twin.png": block(1), "blank.png": canvas(9, 9)})
        yield Picture("imgs/one.png", block(1))
"""


class BakeTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.content, self.assets = folder / "content", folder / "assets"
        self.write("art/__init__.py", "")
        self.write("art/blocks.py", BLOCKS)
        shutil.copy(ROOT / "content/art/canvas.py", self.content / "art")

    def write(self, path, text):
        (self.content / path).parent.mkdir(parents=True, exist_ok=True)
        (self.content / path).write_text(textwrap.dedent(text), encoding="utf-8")

    def start(self):
        tool = [sys.executable, "-B", ROOT / "tools/bake"]
        options = ["--content", self.content, "--out", self.assets]
        return subprocess.Popen(
            tool + options, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True
        )

    def finish(self, process):
        complaint = process.communicate()[1]
        return process.returncode, complaint

    def bake(self):
        self.assertEqual(self.finish(self.start()), (0, ""))

    def plist(self, path):
        return plistlib.loads((self.assets / path).read_bytes())

    def each_output(self, look):
        files = (path for path in self.assets.rglob("[!.]*") if path.is_file())
        return {str(path.relative_to(self.assets)): look(path) for path in files}

    def test_a_sheet_holds_each_frame_trimmed_padded_and_once(self):
        self.bake()
        frames = self.plist("blocks.plist")["frames"]
        self.assertEqual(frames["twin.png"], frames["block_1.png"])
        self.assertEqual(frames["blank.png"]["sourceWidth"], 9)
        with Image.open(self.assets / "blocks.png") as sheet:
            for n in range(1, 13):
                frame = frames[f"block_{n}.png"]
                x, y, width, height = (frame[key] for key in ("x", "y", "width", "height"))
                self.assertEqual((frame["left"], frame["top"]), (n, 7))
                self.assertEqual((frame["sourceWidth"], frame["sourceHeight"]), (80, 90))
                padded = Image.new("RGBA", (5 + 3 * n + 4, 60 - 4 * n + 4))
                padded.paste((20 * n, 0, 0, 255), (2, 2, padded.width - 2, padded.height - 2))
                found = sheet.crop((x - 2, y - 2, x + width + 2, y + height + 2))
                self.assertEqual(found.tobytes(), padded.tobytes(), f"block {n}")

    def test_only_what_changed_or_went_missing_is_made_again(self):
        self.write("shaders/old.fsh", "old")
        self.bake()
        (self.assets / "notes.txt").write_text("not the bake's")
        before = self.each_output(lambda path: path.stat().st_mtime_ns)

        (self.content / "shaders/old.fsh").unlink()
        self.write("art/blocks.py", BLOCKS.replace('png", block(1))', 'png", block(2))'))
        self.bake()
        (self.assets / "blocks.png").unlink()
        self.bake()

        after = self.each_output(lambda path: path.stat().st_mtime_ns)
        self.assertEqual(before.keys() - after.keys(), {"shader/old.fsh"})
        remade = {path for path in after if after[path] != before[path]}
        self.assertEqual(remade, {"imgs/one.png", "blocks.png", "blocks.plist"})

    def test_two_bakes_at_once_give_the_same_bytes_as_one(self):
        self.bake()
        alone = self.each_output(Path.read_bytes)
        shutil.rmtree(self.assets)
        for process in [self.start(), self.start()]:
            self.assertEqual(self.finish(process), (0, ""))
        self.assertEqual(self.each_output(Path.read_bytes), alone)

    def test_settings_are_written_out_in_full(self):
        self.write("settings/a.toml", """
            [shared.base]
            Speed = 1
            Total = { count = "Part_%d" }
            "Part_%d" = ["x"]
            ["Car_Lv%d"]
            include = ["base"]
            levels = 2
            Speed = [5, 6]
            "Part_%d" = ["a", "b"]
            [Enimy_Data_Sheep]
            Rate = 0
            HP = 3
            [Scene_Data_Farm]
            traffic = [{ kind = "Sheep" }, { kind = "Sheep", Rate = 9 }]
        """)
        self.bake()
        self.assertEqual(self.plist("settings/settings.plist"), {
            "Car_Lv1": {"Speed": 5, "Total": 2, "Part_1": "a", "Part_2": "b"},
            "Car_Lv2": {"Speed": 6, "Total": 2, "Part_1": "a", "Part_2": "b"},
            "Enimy_Data_Sheep": {"Rate": 0, "HP": 3},
            "Enimy_Data_Sheep_Farm_2": {"Rate": 9, "HP": 3},
            "Scene_Data_Farm": {"Enimy_CNT": 2, "Enimy_1": "Sheep", "Enimy_2": "Sheep_Farm_2"},
        })

    def test_texts_reach_their_table_and_their_font(self):
        self.write("art/cast.py", """
            from art.canvas import Sheet, canvas
            def outputs():
                yield Sheet("cast.plist", dict.fromkeys(["Mo_c.png", "Mo_f2.png"], canvas(4, 4)))
        """)
        self.write("settings/a.toml", "[shared.goal]\nLength = 70")
        self.write("texts/a.toml", """
            [[Lesson_1]]
            cue = "Mo left happy think"
            en = "Go {goal.Length}"
            ja = "行け"
            zh = "冲"
            [[Staff_Roll]]
            cue = "1 small"
            all = "End"
        """)
        self.bake()
        self.assertEqual(self.plist("string/string_EN.plist"), {
            "Lesson_1": {"1": "Mo;2;1;3;Go 70", "2": ""},
            "Staff_Roll": {"0-1": "3;End", "0-2": ""},
        })
        self.assertEqual(self.plist("string/string_ZH.plist")["Lesson_1"]["1"], "Mo;2;1;3;冲")
        for name, letters in [("A-OTF-ShinGoPr6N-Ultra", "け行"), ("zhongwen-fangzheng", "冲")]:
            with TTFont(self.assets / f"fonts/{name}.ttf") as font:
                codes = sorted(font.getBestCmap())
            self.assertEqual(codes, [*range(0x20, 0x7F), *map(ord, letters)])

    def test_a_mistake_is_refused_with_its_file_and_reason(self):
        enemy = '[E]\nSprite_Name = "blocks.plist"\nSprite_Format = "block_%d.png"\n'
        cases = [
            ("texts/a.toml", '[A]\nB = {en = "b", ja = "b"}', "a.toml: [A] B needs en, ja and zh"),
            ("texts/a.toml", '[A]\nB = {en = "%d", ja = "%s", zh = "%d"}', "placeholders of B"),
            ("texts/a.toml", f'[Share]\nShare_Title.all = "{"あ" * 11}"', "33 bytes of 31"),
            ("texts/a.toml", '[A]\nB.all = "ก"', "the font has no ก"),
            ("texts/a.toml", '[[Lesson_1]]\ncue = "Mo left happy"\nall = "#1"', "at its #"),
            ("texts/a.toml", '[[Lesson_1]]\ncue = "Mo left happy"\nall = "b"', "Mo_f2.png"),
            ("settings/a.toml", "[A", "settings/a.toml: Expected ']'"),
            ("settings/a.toml", '[A]\ninclude = ["A"]', "a.toml: [A] includes A in a circle"),
            ("settings/a.toml", '["A%d"]\nlevels = 2\nB = [1]', "B has 1 values for 2 levels"),
            ("settings/a.toml", '[A]\ntraffic = [{kind = "Yak"}]', 'unknown kind "Yak"'),
            ("settings/a.toml", '[A]\nB = "imgs/two.png"', "a.toml: [A] B needs imgs/two.png"),
            ("settings/a.toml", '[A]\nUse_Scene = "Moon"', "needs [Scene_Data_Moon]"),
            ("settings/a.toml", enemy + 'Anime_Order = "12,13"', "block_13.png in blocks.plist"),
            ("layouts/a.toml", '[[node]]\nposition = [1]', "a.toml: node 1 cannot have position"),
            ("layouts/a.toml", '[[node]]\nposition = [1, 2]\npicture = "x.png"', "picture x.png"),
            ("art/a.py", "\n1 / 0", "art/a.py:2: ZeroDivisionError"),
            ("art/a.py", BLOCKS, "blocks.plist is also made by"),
            ("art/a.py", BLOCKS.replace("blocks.", "b.").replace("one", "b"), "also in b.plist"),
        ]
        for path, source, reason in cases:
            with self.subTest(reason):
                self.write(path, source)
                status, complaint = self.finish(self.start())
                (self.content / path).unlink()
                self.assertEqual(status, 1)
                self.assertIn(reason, complaint)

    def test_a_mistake_is_refused_again_and_spares_the_other_outputs(self):
        self.bake()
        self.write("art/blocks.py", "1 / 0")
        self.write("shaders/new.fsh", "new")
        for _ in range(2):
            self.assertEqual(self.finish(self.start())[0], 1)
        self.assertLessEqual({"blocks.png", "shader/new.fsh"}, self.each_output(str).keys())
