#!/usr/bin/env python3
"""Soak: a random player plays seeded sessions of the headless game under the sanitizer
build through the control protocol, for a bounded time, and reports runs, frames, crashes,
sanitizer reports and hangs. Exit status 1 when anything went wrong.

The player taps visible buttons, drags the joystick, sends the app to the background and
back, flips the network, makes ads fail, and leaves runs every way there is: home from the
settings gear or the pause card, death (revive, replay or the end screen), growth to the
win, and quitting the app mid-run. Every report's standard error is kept in the report
folder.
"""
import argparse
import json
import os
import random
import select
import shutil
import subprocess
import sys
import tempfile
import threading
import time

FRAME_SECONDS = 1 / 60
SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "ERROR: UndefinedBehaviorSanitizer")
# Real seconds a reply may take: a step of N frames gets this plus N frames at a slow pace.
REPLY_GRACE_SECONDS = 60
SLOW_FRAME_SECONDS = 0.05
# The run's own buttons, always there, and the ways on once a run is over.
HUD = {"DoubleExpButton", "StackExpButton", "BombBuffActive", "SettingsButton"}
ONWARD = {"NextButton", "ReplayButton", "ReviveAdsButton"}


class Hang(Exception):
    pass


class Ended(Exception):
    pass


class Session:
    """One game process and its control channel."""

    def __init__(self, binary, data_dir, seed, rng, stderr_path, extra):
        self.rng = rng
        self.stderr_path = stderr_path
        self.err = open(stderr_path, "wb")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        args = [binary, "--headless", "--control", "--seed", str(seed), "--data-dir", data_dir,
                "--scene", str(rng.choice([0, 1, 1, 2]))] + extra
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=self.err, env=env)
        self.buffer = b""
        self.frames = 0
        self.last = []  # the latest commands, for a hang's report

    def send(self, command, frames=0):
        line = json.dumps(command)
        self.last = (self.last + [line])[-8:]
        try:
            self.proc.stdin.write(line.encode() + b"\n")
            self.proc.stdin.flush()
        except (BrokenPipeError, OSError):
            raise Ended()
        return self.read(REPLY_GRACE_SECONDS + frames * SLOW_FRAME_SECONDS)

    def read(self, timeout):
        deadline = time.monotonic() + timeout
        fd = self.proc.stdout.fileno()
        while b"\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Hang()
            ready, _, _ = select.select([fd], [], [], left)
            if not ready:
                continue
            chunk = os.read(fd, 1 << 20)
            if not chunk:
                raise Ended()
            self.buffer += chunk
        line, self.buffer = self.buffer.split(b"\n", 1)
        return json.loads(line)

    def step(self, frames):
        reply = self.send({"cmd": "step", "frames": frames}, frames)
        if "frame" in reply:
            self.frames = reply["frame"]
        return reply

    def state(self):
        return self.send({"cmd": "state"})

    def finish(self, kill=False):
        if self.proc.poll() is None:
            if kill:
                self.proc.kill()
            else:
                try:
                    self.proc.stdin.close()
                except OSError:
                    pass
            try:
                self.proc.wait(timeout=REPLY_GRACE_SECONDS)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.err.close()
        return self.proc.returncode


class Player:
    """Chooses what to do from what the last state shows."""

    def __init__(self, session, rng):
        self.s = session
        self.rng = rng
        self.runs = 0
        self.in_run = False
        self.run_over = False
        self.seen = {}  # what happened: ways out of runs tried, deaths, wins, ...

    def count(self, what):
        self.seen[what] = self.seen.get(what, 0) + 1

    def buttons(self, state):
        return [u for u in state.get("ui", []) if u.get("kind") == "button" and u.get("interactable")]

    def pick(self, state, buttons):
        """A button to tap: a popup's own buttons are likelier than the HUD's while it shows,
        and the way on (next, replay, revive) likelier once the run is over."""
        game = state.get("game") or {}
        names = [b["name"] for b in buttons]
        if game.get("isGameOver") or game.get("isFinishGame") or game.get("isDeadScene"):
            onward = [n for n in names if n in ONWARD]
            if onward and self.rng.random() < 0.7:
                return self.rng.choice(onward)
        weights = [1 if n in HUD or not state.get("popups") else 4 for n in names]
        return self.rng.choices(names, weights)[0]

    def tap(self, name):
        return self.s.send({"cmd": "tap", "target": name})

    def note_run(self, state):
        game = state.get("game") or {}
        over = any(game.get(k) for k in ("isDeadScene", "isGameOver", "isFinishGame"))
        playing = state.get("scene") == 2
        if playing and (not self.in_run or (self.run_over and not over)):
            self.runs += 1
        if playing and over and not self.run_over:
            self.count("won" if game.get("isFinishGame") else "died")
        self.in_run = playing
        self.run_over = over

    def drag(self):
        x, y = self.rng.uniform(150, 930), self.rng.uniform(1150, 1800)
        self.s.send({"cmd": "pointer", "action": "down", "x": x, "y": y})
        for _ in range(self.rng.randint(1, 6)):
            x += self.rng.uniform(-250, 250)
            y += self.rng.uniform(-250, 250)
            self.s.send({"cmd": "pointer", "action": "move", "x": x, "y": y})
            self.s.step(self.rng.randint(2, 40))
        self.s.send({"cmd": "pointer", "action": "up", "x": x, "y": y})

    def player_at(self, state):
        p = (state.get("player") or {}).get("position")
        return p if p else [0.0, 0.0]

    def leave_run(self, state):
        """One of the ways out of a run; False when it means quitting the app."""
        way = self.rng.choice(["settings", "settings", "pause", "pause", "die", "die", "die",
                               "win", "win", "quit"])
        self.count("left by " + way)
        if way == "quit":
            return False
        if way == "settings":
            self.tap("SettingsButton")
            self.s.step(15)
            self.tap("HomeButton")
        elif way == "pause":
            self.s.send({"cmd": "app", "event": "pause"})
            self.s.step(5)
            self.s.send({"cmd": "app", "event": "resume"})
            self.s.step(30)
            self.tap("PauseSettingsButton")
            self.s.step(15)
            self.tap("HomeButton")
        elif way == "die":
            x, y = self.player_at(state)
            for _ in range(3):
                self.s.send({"cmd": "spawn", "what": "enemy", "level": 18, "x": x, "y": y})
                self.s.step(40)
        elif way == "win":
            # Near the top: the mode choice comes first, then a full bar wins.
            self.s.send({"cmd": "set", "target": "player",
                         "fields": {"playerLevel": 13, "currentPlayerLevel": 13,
                                    "playerExp": 1_000_000}})
            self.s.step(120)
            self.tap(self.rng.choice(["NormalModeAdsButton", "HardModeAdsButton"]))
            self.s.step(600)
            self.tap("AdCloseButton")
            self.s.step(60)
            self.s.send({"cmd": "set", "target": "player", "fields": {"playerExp": 1_000_000}})
        self.s.step(self.rng.randint(10, 120))
        return True

    def act(self, state):
        scene = state.get("scene")
        buttons = self.buttons(state)
        r = self.rng.random()
        if scene != 2:
            if r < 0.6:
                start = [b for b in buttons if b["name"] == "StartButton"]
                if start:
                    self.tap("StartButton")
                elif buttons:
                    self.tap(self.pick(state, buttons))
            elif r < 0.75 and buttons:
                self.tap(self.pick(state, buttons))
            elif r < 0.8:
                self.flip_service()
            elif r < 0.803:
                return False
            self.s.step(self.rng.randint(10, 240))
            return True
        if r < 0.28 and buttons:
            name = self.pick(state, buttons)
            if name in ONWARD or name == "HomeButton":
                self.count("tapped " + name)
            self.tap(name)
            self.s.step(self.rng.randint(1, 60))
        elif r < 0.58:
            self.drag()
        elif r < 0.76:
            self.s.step(self.rng.randint(30, 600))
        elif r < 0.82:
            self.flip_service()
            self.s.step(self.rng.randint(5, 60))
        elif r < 0.88:
            x, y = self.player_at(state)
            self.s.send({"cmd": "spawn", "what": "enemy", "level": self.rng.randint(0, 18),
                         "x": x + self.rng.uniform(-2, 2), "y": y + self.rng.uniform(-2, 2)})
            self.s.step(self.rng.randint(10, 60))
        elif r < 0.91:
            kind = self.rng.choice(["bomb", "double", "stack"])
            x, y = self.player_at(state)
            self.s.send({"cmd": "spawn", "what": "item", "kind": kind, "x": x + 0.5, "y": y})
            self.s.step(self.rng.randint(10, 60))
        elif r < 0.95:
            self.s.send({"cmd": "set", "target": "player",
                         "fields": {"playerExp": self.rng.randint(0, 400)}})
            self.s.step(self.rng.randint(10, 60))
        else:
            return self.leave_run(state)
        return True

    def flip_service(self):
        what = self.rng.choice(["pause", "network", "ads", "ads"])
        if what == "pause":
            self.s.send({"cmd": "app", "event": "pause"})
            self.s.step(self.rng.randint(1, 30))
            self.s.send({"cmd": "app", "event": "resume"})
        elif what == "network":
            self.s.send({"cmd": "network", "reachable": self.rng.random() < 0.7})
        else:
            self.s.send({"cmd": "ads", "fill": self.rng.choice([0, 0.3, 1]),
                         "loadFail": self.rng.random() < 0.2,
                         "displayFail": self.rng.random() < 0.2})


def sanitizer_reports(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", "replace")
    return sum(text.count(mark) for mark in SANITIZER_MARKS)


def play(session, player, end):
    """Plays until the time is up or the player quits: "done", "hang" or "ended"."""
    try:
        session.step(player.rng.randint(30, 300))
        while time.monotonic() < end:
            state = session.state()
            player.note_run(state)
            if not player.act(state):
                session.send({"cmd": "quit"})
                break
        else:
            session.send({"cmd": "quit"})
    except Hang:
        return "hang"
    except Ended:
        return "ended"
    return "done"


class Soak:
    def __init__(self, args, work):
        self.args = args
        self.work = work
        self.end = time.monotonic() + args.minutes * 60
        self.lock = threading.Lock()
        self.totals = {"sessions": 0, "runs": 0, "frames": 0, "crashes": 0, "reports": 0,
                       "hangs": 0}
        self.seen = {}

    def worker(self, job):
        rng = random.Random(self.args.seed * 1000 + job)
        data = os.path.join(self.work, "data-%d" % job)
        number = 0
        while time.monotonic() < self.end:
            number += 1
            seed = (self.args.seed * 1000 + job) * 100_000 + number
            if rng.random() < 0.1:
                shutil.rmtree(data, ignore_errors=True)  # a fresh install now and then
            extra = rng.choice([["--online"], ["--online"], ["--offline"], []])
            extra += ["--now", rng.choice(["2026-12-23T10:00:00", "2027-03-05T21:30:00"])]
            err = os.path.join(self.work, "stderr-%d.txt" % seed)
            session = Session(self.args.binary, data, seed, random.Random(seed), err, extra)
            player = Player(session, random.Random(seed + 1))
            outcome = play(session, player, self.end)
            status = session.finish(kill=outcome == "hang")
            self.record(seed, session, player, outcome, status)

    def record(self, seed, session, player, outcome, status):
        reports = sanitizer_reports(session.stderr_path)
        crashed = outcome != "hang" and status != 0
        with self.lock:
            t = self.totals
            t["sessions"] += 1
            t["runs"] += player.runs
            t["frames"] += session.frames
            t["hangs"] += outcome == "hang"
            t["crashes"] += crashed
            t["reports"] += reports
            for what, n in player.seen.items():
                self.seen[what] = self.seen.get(what, 0) + n
        if outcome == "hang" or crashed or reports:
            kept = os.path.join(self.args.reports, "session-%d.txt" % seed)
            shutil.copy(session.stderr_path, kept)
            with open(kept, "a") as f:
                f.write("\n-- status %s, %s; last commands:\n%s\n" %
                        (status, outcome, "\n".join(session.last)))
            print("soak: session %d: %s, status %s, %d sanitizer reports (%s)" %
                  (seed, outcome, status, reports, kept), flush=True)
        os.remove(session.stderr_path)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--minutes", type=float, default=30)
    parser.add_argument("--jobs", type=int, default=2, help="games played at once")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--reports", default="soak-reports", help="folder for failures")
    args = parser.parse_args()
    suppressions = os.path.join(here, "..", "tests", "lsan.supp")
    os.environ.setdefault("LSAN_OPTIONS", "suppressions=" + suppressions)
    os.environ.setdefault("UBSAN_OPTIONS", "print_stacktrace=1")
    os.makedirs(args.reports, exist_ok=True)
    work = tempfile.mkdtemp(prefix="chomp-soak-")
    started = time.monotonic()
    soak = Soak(args, work)
    try:
        workers = [threading.Thread(target=soak.worker, args=(j,)) for j in range(args.jobs)]
        for w in workers:
            w.start()
        for w in workers:
            w.join()
    finally:
        shutil.rmtree(work, ignore_errors=True)
    t = soak.totals
    minutes = (time.monotonic() - started) / 60
    hours = t["frames"] * FRAME_SECONDS / 3600
    print("soak: %d sessions, %d runs, %d frames (%.2f h of game time) in %.1f min" %
          (t["sessions"], t["runs"], t["frames"], hours, minutes))
    print("soak: " + ", ".join("%s %d" % kv for kv in sorted(soak.seen.items())))
    print("soak: crashes %d, sanitizer reports %d, hangs %d" %
          (t["crashes"], t["reports"], t["hangs"]))
    return 1 if t["crashes"] or t["reports"] or t["hangs"] else 0


if __name__ == "__main__":
    sys.exit(main())
