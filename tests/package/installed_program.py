#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as the Debian package installs it, unpacked into a scratch root and started in a
real X server: it finds its card art, its sounds, its music and its installed settings file, and
keeps each user's settings in the XDG configuration folder. The program's window model
(TRESSETTE_MODEL_DUMP), a screenshot and the audio it mixes (SDL's disk driver) show what it
found.

    installed_program.py ROOT SOURCE_DIR    (inside an X server: DISPLAY set)
"""
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

ROOT = Path(sys.argv[1])
SOURCE_DIR = Path(sys.argv[2])
PROGRAM = ROOT / "usr/games/tressette"
INSTALLED_SETTINGS = ROOT / "usr/share/games/tressette/config.qdt"
CLOSE_WINDOW = SOURCE_DIR / "tools/qt_demo/close_window.py"

WINDOW_TITLE = "Kelmosa - Tressette"
MUSIC = ["Barcarola", "Saltarello", "Serenata", "Tarantella"]
# Settings lines: the names of seats 1..4, the effects switch and the music choice.
NAME_LINES = range(1, 5)
EFFECTS_LINE = 5
MUSIC_LINE = 6
SEQUENTIAL_MUSIC = 101
# Generous limits, so that a fault fails the test instead of hanging it.
LIMIT_S = 60
POLL_S = 0.1
# The loudest 16-bit sample that still counts as silence.
SILENCE = 100
# Distinct colours in the deck's picture: one for a bare table, hundreds for the card art.
FEWEST_CARD_COLOURS = 50


@dataclass
class Case:
    name: str
    # True: XDG_CONFIG_HOME is set; False: only HOME, so the folder is ~/.config.
    xdg_config_home: bool
    # The user's own settings made before the start (names, effects, music), or None: the first
    # start copies the installed file.
    own_settings: tuple | None


CASES = [
    Case("first_start_with_xdg_config_home", True, None),
    Case("own_settings_in_dot_config", False, (("Io", "Bea", "Carmela", "Dino"), 0, SEQUENTIAL_MUSIC)),
]


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def fields(line):
    """Splits a model record into words and quoted strings (with backslash escapes)."""
    out, i = [], 0
    while i < len(line):
        if line[i] == " ":
            i += 1
            continue
        if line[i] == '"':
            i += 1
            field = ""
            while i < len(line) and line[i] != '"':
                if line[i] == "\\" and i + 1 < len(line):
                    i += 1
                    field += {"n": "\n", "r": "\r", "t": "\t"}.get(line[i], line[i])
                else:
                    field += line[i]
                i += 1
            i += 1
        else:
            j = line.find(" ", i)
            j = len(line) if j < 0 else j
            field = line[i:j]
            i = j
        out.append(field)
    return out


def read_model(path):
    """One complete reading of the window model, or None while it is being written."""
    try:
        lines = path.read_text(encoding="utf-8").splitlines()
    except (OSError, UnicodeDecodeError):
        return None
    model = {"controls": {}, "texts": [], "menu": [], "message": None}
    complete = False
    for line in lines:
        f = fields(line)
        if not f:
            continue
        if f[0] == "tavolo" and len(f) >= 6:
            model["table"] = [float(x) for x in f[1:6]]
        elif f[0] == "ctl" and len(f) >= 11:
            model["controls"][(f[1], int(f[2]))] = {
                "box": [float(x) for x in f[4:8]], "visible": f[8] == "1"}
        elif f[0] == "testo" and len(f) >= 6:
            model["texts"].append(f[5])
        elif f[0] == "menu" and len(f) >= 7:
            model["menu"].append({"item": f[1], "checked": f[3] == "1", "caption": f[6]})
        elif f[0] == "messaggio" and len(f) >= 3:
            model["message"] = f[2]
        elif f[0] == "fine":
            complete = True
    return model if complete else None


def loudest_sample(path):
    data = path.read_bytes() if path.exists() else b""
    samples = struct.unpack(f"<{len(data) // 2}h", data[: len(data) // 2 * 2])
    return max((abs(s) for s in samples), default=0)


def screen_box(model, box):
    x0, y0, scale, mx, my = model["table"]
    left, top, width, height = box
    return (round(x0 + mx + left * scale), round(y0 + my + top * scale),
            round(width * scale), round(height * scale))


def colours_in(shot, box):
    x, y, w, h = box
    out = subprocess.run(["convert", str(shot), "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                          "-format", "%k", "info:"], capture_output=True, text=True, check=True)
    return int(out.stdout.strip())


def settings_text(names, effects, music):
    lines = INSTALLED_SETTINGS.read_bytes().decode("latin-1").split("\r\n")
    for line, name in zip(NAME_LINES, names):
        lines[line] = name
    lines[EFFECTS_LINE] = f" {effects} "
    lines[MUSIC_LINE] = f" {music} "
    return "\r\n".join(lines).encode("latin-1")


class Program:
    def __init__(self, scratch, env):
        self.model_file = scratch / "model.txt"
        self.audio_file = scratch / "audio.raw"
        env = dict(env, TRESSETTE_MODEL_DUMP=str(self.model_file), SDL_AUDIODRIVER="disk",
                   SDL_DISKAUDIOFILE=str(self.audio_file))
        self.process = subprocess.Popen([str(PROGRAM)], env=env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def wait_for(self, condition, what):
        end = time.monotonic() + LIMIT_S
        while time.monotonic() < end:
            model = read_model(self.model_file)
            if model and condition(model):
                return model
            check(self.process.poll() is None, f"the program ended waiting for {what}")
            time.sleep(POLL_S)
        raise Failure(f"not in time: {what}")

    def wait_for_sound(self, what):
        end = time.monotonic() + LIMIT_S
        while time.monotonic() < end:
            if loudest_sample(self.audio_file) > SILENCE:
                return
            time.sleep(POLL_S)
        raise Failure(f"silent: {what}")

    def click(self, model, u, v):
        x0, y0, scale, mx, my = model["table"]
        subprocess.run(["xdotool", "mousemove", str(round(x0 + mx + u * scale)),
                        str(round(y0 + my + v * scale)), "click", "1"], check=True)

    def close(self):
        """Closes the window as a window manager would; returns the exit status."""
        found = subprocess.run(["xdotool", "search", "--name", WINDOW_TITLE],
                               capture_output=True, text=True)
        window = found.stdout.split()
        if window:
            subprocess.run([sys.executable, str(CLOSE_WINDOW), window[0]], check=False)
        try:
            return self.process.wait(LIMIT_S)
        except subprocess.TimeoutExpired:
            return None

    def kill(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()


def run(case, scratch):
    home = scratch / "home"
    home.mkdir()
    env = {k: v for k, v in os.environ.items() if k not in ("XDG_CONFIG_HOME", "SDL_SOUNDFONTS")}
    env["HOME"] = str(home)
    if case.xdg_config_home:
        env["XDG_CONFIG_HOME"] = str(scratch / "xdg")
        folder = scratch / "xdg" / "tressette"
    else:
        folder = home / ".config" / "tressette"
    settings = folder / "config.qdt"
    own = None
    if case.own_settings:
        own = settings_text(*case.own_settings)
        folder.mkdir(parents=True)
        settings.write_bytes(own)
    installed_before = INSTALLED_SETTINGS.read_bytes()

    program = Program(scratch, env)
    try:
        model = program.wait_for(
            lambda m: m["controls"][("dorsov", 0)]["visible"] or m["message"] is not None,
            "the dealer draw")
        check(model["message"] is None, f"a message box at the start: {model['message']}")

        # The settings: the installed file copied to the user's folder, or the user's own kept.
        check(settings.exists(), f"no settings file at {settings}")
        expected = own if own else installed_before
        check(settings.read_bytes() == expected, f"{settings} is not the expected settings file")
        check(INSTALLED_SETTINGS.read_bytes() == installed_before,
              "the installed settings file was written")
        stray = [p for p in scratch.rglob("config.qdt") if p != settings]
        check(not stray, f"settings files elsewhere: {stray}")
        names = case.own_settings[0] if case.own_settings else ("Tu", "Carla")
        check(names[0] in model["texts"], f"the person's name {names[0]!r} is not shown")

        # The music folder: one menu item for each piece.
        pieces = [i["caption"] for i in model["menu"] if i["item"] == "canzoni"]
        check(pieces == MUSIC, f"music menu {pieces}")

        # The card art: the deck's back is drawn from it.
        shot = scratch / "shot.png"
        subprocess.run(["import", "-window", "root", str(shot)], check=True)
        deck = screen_box(model, model["controls"][("dorsov", 0)]["box"])
        colours = colours_in(shot, deck)
        check(colours >= FEWEST_CARD_COLOURS, f"the deck shows {colours} colours: no card art")

        if case.own_settings and case.own_settings[2] == SEQUENTIAL_MUSIC:
            # Music from the start, the effects off: whatever sounds is the music.
            program.wait_for_sound("the music")
        else:
            # Music off, the effects on: the dealer draw and the deal sound from the wave file.
            check(loudest_sample(program.audio_file) <= SILENCE, "sound before any card moved")
            for _ in range(4):
                program.click(model, 400, 300)
                time.sleep(0.4)
            program.wait_for(lambda m: sum(1 for (n, _), c in m["controls"].items()
                                           if n == "carta" and c["visible"]) >= 10, "the deal")
            program.wait_for_sound("the cards")

        status = program.close()
        check(status == 0, f"exit status {status} after closing the window")
    finally:
        program.kill()


def main():
    failed = 0
    for case in CASES:
        scratch = Path(tempfile.mkdtemp(prefix=f"tressette-package-{case.name}-"))
        try:
            run(case, scratch)
            print(f"[  PASSED  ] {case.name}")
        except Failure as e:
            failed += 1
            print(f"[  FAILED  ] {case.name}: {e}")
        finally:
            shutil.rmtree(scratch, ignore_errors=True)
    print(f"{len(CASES) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
