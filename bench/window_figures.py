#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Figures of the real program under Xvfb, measured from outside with /proc and the window model
the program writes (TRESSETTE_MODEL_DUMP):

  start-up   time from starting the program to the first painted table (the model is written
             once the window is shown and painted and the game first waits), median of N runs
  idle       process CPU while the dealer draw waits for a click, and while the game waits for
             the person's card, over S seconds each (utime + stime from /proc/PID/stat)
  memory     peak resident memory (VmHWM) after a deal played with the music on

    xvfb-run -a -s '-screen 0 1280x1024x24' bench/window_figures.py build [--runs 10] [--seconds 30]
"""
import os, shlex, shutil, statistics, subprocess, sys, tempfile, time

TICK = os.sysconf("SC_CLK_TCK")


def config(music):
    lines = [" 3 ", "Tu", "Bruno", "Carla", "Dario", " 1 ", f" {music} ", " 1 ", " 0 "]
    deck = [4, 5, 10, 6] + [c for c in range(1, 41) if c not in (4, 5, 10, 6)]
    lines += [f" {c} " for c in deck] + [" 1 "]
    return "".join(l + "\r\n" for l in lines)


class Program:
    def __init__(self, build, music=0):
        self.dir = tempfile.mkdtemp(prefix="tressette-bench-")
        shutil.copy(os.path.join(build, "tressette"), self.dir)
        for d in ("sounds", "music"):
            shutil.copytree(os.path.join(build, d), os.path.join(self.dir, d))
        open(os.path.join(self.dir, "config.qdt"), "w", newline="").write(config(music))
        self.dump = os.path.join(self.dir, "modello.txt")
        env = dict(os.environ, TRESSETTE_MODEL_DUMP=self.dump, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
        self.start = time.monotonic()
        self.proc = subprocess.Popen([os.path.join(self.dir, "tressette")], env=env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def model(self):
        try:
            text = open(self.dump, encoding="utf-8").read()
        except OSError:
            return None
        if not text.rstrip().endswith("fine"):
            return None
        m = {"ctl": {}, "text": [], "msg": None}
        for line in text.splitlines():
            lx = shlex.shlex(line, posix=True)
            lx.whitespace_split, lx.commenters = True, ""
            f = list(lx)
            if not f:
                continue
            if f[0] == "tavolo":
                m["geo"] = list(map(float, f[1:6]))
            elif f[0] == "ctl":
                m["ctl"][(f[1], int(f[2]))] = dict(left=float(f[4]), top=float(f[5]), vis=f[8] == "1", tag=f[9])
            elif f[0] == "testo":
                m["text"].append((f[4], f[5]))
            elif f[0] == "messaggio":
                m["msg"] = f[2]
        return m

    def wait(self, cond, limit=120):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            m = self.model()
            if m and cond(m):
                return m
            time.sleep(0.02)
        raise RuntimeError("timed out")

    def click(self, m, u, v, button=1):
        x, y, s, mx, my = m["geo"]
        subprocess.run(["xdotool", "mousemove", str(round(x + mx + u * s)), str(round(y + my + v * s)),
                        "click", str(button)])

    def cpu_seconds(self):
        fields = open(f"/proc/{self.proc.pid}/stat").read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / TICK

    def peak_kib(self):
        for line in open(f"/proc/{self.proc.pid}/status"):
            if line.startswith("VmHWM:"):
                return int(line.split()[1])

    def close(self):
        self.proc.terminate()
        self.proc.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


def hand(m):
    return [k[1] for l, k in sorted((c["left"], k) for k, c in m["ctl"].items() if k[0] == "carta" and c["tag"] == "jolly")]


def my_turn(m):
    for colour, text in reversed(m["text"]):
        if text == "Tu":
            return colour == "#ffffff"
    return False


def idle_cpu(p, seconds):
    before, t0 = p.cpu_seconds(), time.monotonic()
    time.sleep(seconds)
    return 100 * (p.cpu_seconds() - before) / (time.monotonic() - t0)


def draw(p):
    m = p.wait(lambda m: m["ctl"][("dorsov", 0)]["vis"] and not m["ctl"][("testo", 0)]["vis"])
    for _ in range(4):
        p.click(m, 400, 300)
        time.sleep(0.4)
    return p.wait(lambda m: len(hand(m)) == 10 and my_turn(m))


def play_deal(p):
    tries = 0
    while True:
        m = p.wait(lambda m: True)
        if any(t == "SCORES" for _, t in m["text"]):
            return
        if m["msg"]:
            subprocess.run(["xdotool", "key", "Return"])
            tries += 1
            time.sleep(0.3)
            continue
        lifted = [c for k, c in m["ctl"].items() if k[0] == "carta" and c["tag"] == "" and abs(c["top"] - 373) < 0.5 and abs(c["left"] - 528) < 0.5]
        if lifted:
            p.click(m, lifted[0]["left"] + 32, lifted[0]["top"] + 50)
            time.sleep(0.3)
            continue
        h = hand(m)
        if my_turn(m) and h:
            c = m["ctl"][("carta", h[tries % len(h)])]
            p.click(m, c["left"] + 12, c["top"] + 50)
            time.sleep(0.5)
            n = p.model()
            if n and n["ctl"][("carta", h[tries % len(h)])]["tag"] != "jolly":
                tries = 0
            continue
        time.sleep(0.1)


def main():
    build = sys.argv[1]
    runs = int(sys.argv[sys.argv.index("--runs") + 1]) if "--runs" in sys.argv else 10
    seconds = float(sys.argv[sys.argv.index("--seconds") + 1]) if "--seconds" in sys.argv else 30

    times = []
    for _ in range(runs):
        p = Program(build)
        p.wait(lambda m: True, 30)
        times.append(time.monotonic() - p.start)
        p.close()
    print(f"start-up to the first painted table: median {1000 * statistics.median(times):.0f} ms "
          f"(min {1000 * min(times):.0f}, max {1000 * max(times):.0f}, {runs} runs)")

    for music, label in ((0, "no music"), (101, "music playing")):
        p = Program(build, music=music)
        p.wait(lambda m: m["ctl"][("dorsov", 0)]["vis"] and not m["ctl"][("testo", 0)]["vis"])
        print(f"CPU while the dealer draw waits ({label}): {idle_cpu(p, seconds):.2f}% of a core over {seconds:.0f} s")
        draw(p)
        print(f"CPU while the game waits for the person's card ({label}): {idle_cpu(p, seconds):.2f}% of a core over {seconds:.0f} s")
        if music:
            play_deal(p)
            print(f"peak resident memory after a deal with the music on: {p.peak_kib() / 1024:.1f} MiB")
        p.close()


if __name__ == "__main__":
    main()
