"""Runs the steps that ./play and ./test share, on checkouts of their own.

usage: /usr/bin/python3 -m unittest discover -s tests/tools
"""

import json
import shutil
import subprocess
import tempfile
import textwrap
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def run(folder, script):
    """Runs a bash script in a checkout with its tools/setup.sh sourced."""
    return subprocess.run(
        ["bash", "-euo", "pipefail", "-c", f"source tools/setup.sh\n{script}"],
        cwd=folder,
        capture_output=True,
        text=True,
        check=False,
    )


class SetupTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_moved_checkout_builds_again(self):
        before, after = self.folder / "rally", self.folder / "renamed"
        (before / "tools").mkdir(parents=True)
        shutil.copy(ROOT / "tools/setup.sh", before / "tools")
        (before / "CMakeLists.txt").write_text(
            textwrap.dedent("""\
                cmake_minimum_required(VERSION 3.25)
                project(Tiny NONE)
                add_custom_target(tiny ALL COMMAND ${CMAKE_COMMAND} -E touch built)
            """)
        )
        preset = {"name": "test", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}"}
        (before / "CMakePresets.json").write_text(json.dumps({"version": 6, "configurePresets": [preset]}))

        first = run(before, "build test")
        self.assertEqual(first.returncode, 0, first.stderr)
        before.rename(after)
        again = run(after, "build test")
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn("moved", again.stderr)
        self.assertTrue((after / "build/test/built").exists())

    def test_a_moved_checkout_configures_a_folder_of_its_own_afresh(self):
        before, after = self.folder / "rally", self.folder / "renamed"
        (before / "tools").mkdir(parents=True)
        (before / "fuzz").mkdir()
        shutil.copy(ROOT / "tools/setup.sh", before / "tools")
        (before / "fuzz/CMakeLists.txt").write_text("cmake_minimum_required(VERSION 3.25)\nproject(Tiny NONE)\n")
        configure = 'forget_if_moved build/fuzz "$root/fuzz"\ncmake -S fuzz -B build/fuzz --log-level=WARNING'

        first = run(before, configure)
        self.assertEqual(first.returncode, 0, first.stderr)
        before.rename(after)
        again = run(after, configure)
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn("configuring build/fuzz afresh", again.stderr)

    def test_the_game_configures_without_what_only_the_tests_need(self):
        build = self.folder / "release"
        configured = subprocess.run(
            ["cmake", "-S", ROOT, "-B", build, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
             "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", "--log-level=WARNING"],
            capture_output=True, text=True, check=False,
        )
        self.assertEqual(configured.returncode, 0, configured.stderr)
        query = subprocess.run(["ninja", "-C", build, "-t", "query", "lodestone_desktop"],
                               capture_output=True, check=False)
        self.assertEqual(query.returncode, 0)


if __name__ == "__main__":
    unittest.main()
