#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The layers check on small trees of its own: a tree that keeps its layers passes, and an
include across them, a toolkit where it is not named, or a layers file out of order fails.

    check_layers_test.py
"""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")

LAYERS = """# bottom up
base:
gui: base Qt
top: base
"""


class CheckLayers(unittest.TestCase):
    def check(self, files, layers=LAYERS):
        with tempfile.TemporaryDirectory() as d:
            radice = pathlib.Path(d)
            (radice / "layers.txt").write_text(layers, encoding="utf-8")
            for name, text in files.items():
                (radice / name).parent.mkdir(parents=True, exist_ok=True)
                (radice / name).write_text(text, encoding="utf-8")
            r = subprocess.run([sys.executable, str(CHECK), str(radice)], capture_output=True,
                               text=True)
            return r.returncode, r.stdout

    def test_layers_kept(self):
        rc, out = self.check({
            "base/a.h": "#include <vector>\n",
            "base/sub/b.cpp": '#include "base/a.h"\n#include "b.h"\n',
            "gui/w.cpp": '#include <QWidget>\n#include "base/a.h"\n',
            "top/t.cpp": '#include "base/a.h"\n#include "top/t.h"\n',
        })
        self.assertEqual((rc, out), (0, ""))

    def test_include_across_layers(self):
        rc, out = self.check({"base/a.cpp": '#include "top/t.h"\n', "top/t.h": ""})
        self.assertEqual(rc, 1)
        self.assertIn("base/a.cpp:1: base/ non può usare top/", out)

    def test_toolkit_not_named(self):
        rc, out = self.check({"top/t.cpp": "#include <QtCore/QString>\n#include <SDL.h>\n",
                              "gui/w.cpp": "#include <SDL_mixer.h>\n"})
        self.assertEqual(rc, 1)
        self.assertEqual(len(out.splitlines()), 3, out)

    def test_folder_not_listed(self):
        rc, out = self.check({"other/x.cpp": "", "top/t.cpp": '#include "other/x.h"\n'})
        self.assertEqual(rc, 1)
        self.assertIn("other/x.cpp: cartella sconosciuta", out)
        self.assertIn("(cartella sconosciuta)", out)

    def test_layers_file_out_of_order(self):
        rc, out = self.check({"base/a.h": ""}, "base: top\ntop: base\nbase:\n")
        self.assertEqual(rc, 1)
        self.assertIn("base usa top, che non sta in una riga sopra", out)
        self.assertIn("base elencata due volte", out)


if __name__ == "__main__":
    unittest.main()
