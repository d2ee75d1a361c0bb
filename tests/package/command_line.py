#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's command line, with no display at all: --help and --version answer without
opening a window, any other argument is refused with status 2.

    command_line.py PROGRAM VERSION
"""
import os
import subprocess
import sys
from dataclasses import dataclass

PROGRAM, VERSION = sys.argv[1], sys.argv[2]
USAGE_ERROR = 2


@dataclass
class Case:
    name: str
    arguments: list
    status: int
    # Words the standard output must hold (None: it must be empty), and the standard error's.
    stdout: list | None
    stderr: list | None


CASES = [
    Case("version", ["--version"], 0, [f"tressette {VERSION}\n"], None),
    Case("help", ["--help"], 0, ["Uso: tressette", "--version", "XDG_CONFIG_HOME", "2 per un argomento"], None),
    Case("short_help", ["-h"], 0, ["Uso: tressette"], None),
    Case("unknown_option", ["--fullscreen"], USAGE_ERROR, None, ["'--fullscreen'", "--help"]),
    Case("a_file_name", ["partita.txt"], USAGE_ERROR, None, ["'partita.txt'"]),
    Case("help_and_more", ["--help", "extra"], USAGE_ERROR, None, ["'extra'"]),
    Case("qt_option", ["-platform", "offscreen"], USAGE_ERROR, None, ["'-platform'"]),
]


def problems(case, env):
    run = subprocess.run([PROGRAM, *case.arguments], env=env, capture_output=True, text=True,
                         timeout=60)
    found = []
    if run.returncode != case.status:
        found.append(f"status {run.returncode}, expected {case.status}")
    for stream, words, text in (("stdout", case.stdout, run.stdout),
                                ("stderr", case.stderr, run.stderr)):
        if words is None and text:
            found.append(f"unexpected {stream}: {text!r}")
        for word in words or []:
            if word not in text:
                found.append(f"{stream} lacks {word!r}: {text!r}")
    return found


def main():
    # No display of any kind: a program that touched the window system would fail here.
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    failed = 0
    for case in CASES:
        found = problems(case, env)
        failed += bool(found)
        print(f"[  {'FAILED' if found else 'PASSED'}  ] {case.name}", *found, sep="\n    ")
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
