#!/usr/bin/env python3
"""Kill test: starts the headless game again and again on one data folder, has it write its
stores (settings toggled, the no-ads flag, runs started and lost, reminders scheduled,
analytics events) and kills it with SIGKILL at a random moment. After every kill each store
file must hold the old or a new valid content (never half a file, never a .corrupt), the
analytics database must pass its integrity check, and what the player had must still be
there: the device id, the first-play date, the no-ads flag once set, the settings once
chosen, the best level (never lowered) and the rank board's score, a count of starts that
never goes down. Every tenth start, and the last, runs to its end and must start clean, and
what the game read at that start (its settings and stores) must be what the files held.
Exit status 1 on the first broken promise.
"""
import argparse
import json
import os
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

JSON_STORES = ("prefs.json", "save.json", "notifications.json", "attribution.json")
ANALYTICS = "analytics.sqlite"
# Stored values the game must read back as they were written.
KEPT_PREFS = ("NoAds", "audio.soundMuted", "audio.musicMuted", "haptics.enabled")
KEPT_SAVE = ("firstTimePlay", "high_level", "rankSave")
# The settings the game shows: stored key, its default, and whether a stored 1 means "on".
SETTINGS = {"soundMuted": ("audio.soundMuted", 0), "musicMuted": ("audio.musicMuted", 0),
            "hapticsEnabled": ("haptics.enabled", 1)}
# A clean start must never say any of these.
DAMAGE_MARKS = (".corrupt", "cannot use", "not a usable database", "cannot read")


class Broken(Exception):
    pass


def commands(rng):
    """A burst of commands that make the game write, as one block of input."""
    # Analytics keeps events once its service is ready, a second into the game.
    out = [{"cmd": "step", "frames": rng.randint(1, 150)}]
    for _ in range(rng.randint(3, 12)):
        what = rng.random()
        if what < 0.45:
            out.append({"cmd": "tap", "target": "SettingsButton"})
            out.append({"cmd": "step", "frames": 2})
            for _ in range(rng.randint(1, 6)):
                out.append({"cmd": "tap", "target": rng.choice(
                    ["SoundButton", "MusicButton", "HapticButton"])})
                out.append({"cmd": "step", "frames": 1})
            out.append({"cmd": "tap", "target": "CloseSettings"})
        elif what < 0.55:
            out.append({"cmd": "invoke", "op": "AdsManager.RemoveAds"})
        elif what < 0.7:
            out.append({"cmd": "tap", "target": "StartButton"})
            out.append({"cmd": "step", "frames": rng.randint(1, 90)})
        elif what < 0.8:
            out += lose_run(rng)
        else:
            out.append({"cmd": "step", "frames": rng.randint(1, 120)})
    out.append({"cmd": "quit"})
    return "".join(json.dumps(c) + "\n" for c in out)


def lose_run(rng):
    """A run lost at a random level: the best level and, once the end screen has shown, the
    rank board's score are written."""
    level = rng.randint(1, 12)
    return [{"cmd": "tap", "target": "StartButton"},
            {"cmd": "step", "frames": 30},
            {"cmd": "invoke", "op": "PopupManager.BeginPlay"},
            {"cmd": "step", "frames": 5},
            {"cmd": "set", "target": "player",
             "fields": {"playerLevel": level, "currentPlayerLevel": level, "x": 0, "y": 0,
                        "health": 1}},
            {"cmd": "spawn", "what": "enemy", "level": 18, "x": 0, "y": 0},
            {"cmd": "step", "frames": rng.choice([120, 700])}]


def stored_int(value):
    return value.get("int") if isinstance(value, dict) else None


class Folder:
    """What the data folder held after the previous start, and the promises about it."""

    def __init__(self, path):
        self.path = path
        self.contents = {}
        self.device_id = None
        self.first_play = None
        self.no_ads = False
        self.starts = 0
        self.best = None  # the best level and the rank board's score, once written
        self.rank = None
        self.settings = set()  # settings keys written at least once
        self.loads_checked = 0
        self.events = 0  # analytics rows: events and user property changes
        self.changed = {name: 0 for name in JSON_STORES}
        self.kept = {name: 0 for name in JSON_STORES}
        self.mid_write = 0  # kills that left a temporary file: they hit a write

    def check(self, after):
        names = os.listdir(self.path)
        corrupt = [n for n in names if n.endswith(".corrupt")]
        if corrupt:
            raise Broken("%s: moved aside: %s" % (after, ", ".join(corrupt)))
        if any(n.endswith(".tmp") for n in names):
            self.mid_write += 1
        for name in JSON_STORES:
            file = os.path.join(self.path, name)
            if not os.path.exists(file):
                if name in self.contents:
                    raise Broken("%s: %s is gone" % (after, name))
                continue
            with open(file, "rb") as f:
                raw = f.read()
            try:
                value = json.loads(raw)
            except ValueError as e:
                raise Broken("%s: %s is not whole JSON (%s): %r" % (after, name, e, raw[:200]))
            if not isinstance(value, dict):
                raise Broken("%s: %s is not an object" % (after, name))
            if self.contents.get(name) == raw:
                self.kept[name] += 1
            else:
                self.changed[name] += 1
            self.contents[name] = raw
            self.check_values(after, name, value)
        self.check_analytics(after)

    def check_values(self, after, name, value):
        if name == "attribution.json":
            self.device_id = self.same(after, "device id", self.device_id, value.get("deviceId"))
        elif name == "save.json":
            first = (value.get("firstTimePlay") or {}).get("datetime")
            self.first_play = self.same(after, "first-play date", self.first_play, first)
            self.best = self.not_lower(after, "best level", self.best,
                                       stored_int(value.get("high_level")))
            rank = stored_int(value.get("rankSave"))
            if self.rank is not None and rank is None:
                raise Broken("%s: the rank board's score is lost" % after)
            self.rank = rank
        elif name == "prefs.json":
            if self.no_ads and value.get("NoAds") != 1:
                raise Broken("%s: the no-ads flag is lost" % after)
            self.no_ads = value.get("NoAds") == 1
            starts = value.get("CountOpenGame", 0)
            if starts < self.starts:
                raise Broken("%s: the count of starts went from %d to %d" %
                             (after, self.starts, starts))
            self.starts = starts
            for key, _ in SETTINGS.values():
                if key in value:
                    self.settings.add(key)
                elif key in self.settings:
                    raise Broken("%s: the setting %s is lost" % (after, key))

    def not_lower(self, after, what, old, new):
        if old is not None and (new is None or new < old):
            raise Broken("%s: the %s went from %r to %r" % (after, what, old, new))
        return new

    def stored(self, name):
        raw = self.contents.get(name)
        return json.loads(raw) if raw else {}

    def check_loaded(self, at, state):
        """What the game read at a start against what the files held before it."""
        prefs, save = self.stored("prefs.json"), self.stored("save.json")
        stores = state.get("stores") or {}
        read_prefs, read_save = stores.get("preferences") or {}, stores.get("save") or {}
        for file, read, keys, name in ((prefs, read_prefs, KEPT_PREFS, "prefs.json"),
                                       (save, read_save, KEPT_SAVE, "save.json")):
            for key in keys:
                if key in file and read.get(key) != file[key]:
                    raise Broken("%s: read %s %r as %r" % (at, name, key, read.get(key)))
        shown = state.get("settings") or {}
        for name, (key, default) in SETTINGS.items():
            want = prefs.get(key, default) != 0
            if shown.get(name) != want:
                raise Broken("%s: the setting %s shows %r, %s holds %r" %
                             (at, name, shown.get(name), key, prefs.get(key)))
        self.loads_checked += 1

    @staticmethod
    def same(after, what, old, new):
        if old is not None and new != old:
            raise Broken("%s: the %s changed from %r to %r" % (after, what, old, new))
        return new if new is not None else old

    def check_analytics(self, after):
        file = os.path.join(self.path, ANALYTICS)
        if not os.path.exists(file):
            return
        db = sqlite3.connect(file)
        try:
            verdict = db.execute("PRAGMA integrity_check").fetchone()[0]
            if verdict != "ok":
                raise Broken("%s: %s fails its check: %s" % (after, ANALYTICS, verdict))
            made = db.execute("SELECT COUNT(*) FROM sqlite_master WHERE name IN "
                              "('events', 'user_properties')").fetchone()[0]
            # A kill before the tables were made leaves an empty database.
            events = db.execute("SELECT (SELECT COUNT(*) FROM events) + "
                                "(SELECT COUNT(*) FROM user_properties)").fetchone()[0] \
                if made == 2 else 0
        finally:
            db.close()
        if events < self.events:
            raise Broken("%s: analytics rows went from %d to %d" % (after, self.events, events))
        self.events = events


def start(binary, folder, seed, rng, clean):
    args = [binary, "--headless", "--control", "--online", "--seed", str(seed),
            "--data-dir", folder, "--scene", str(rng.choice([0, 1, 1, 1]))]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
    out = subprocess.PIPE if clean else subprocess.DEVNULL
    return subprocess.Popen(args, stdin=subprocess.PIPE, stdout=out, stderr=out, env=env)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--kills", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--latest", type=float, default=2.0,
                        help="latest kill, in seconds after the start")
    args = parser.parse_args()
    rng = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="chomp-kill-")
    folder = Folder(os.path.join(work, "data"))
    os.makedirs(folder.path)
    kills = 0
    clean = False
    started = time.monotonic()
    number = 0
    try:
        while kills < args.kills or not clean:
            number += 1
            clean = number % 10 == 0 or kills == args.kills
            game = start(args.binary, folder.path, args.seed * 10_000 + number, rng, clean)
            if clean:
                # The first reply shows what the game read, before it writes anything.
                lines = '{"cmd": "state"}\n' + commands(rng)
                out, err = game.communicate(lines.encode(), timeout=300)
                text = err.decode("utf-8", "replace")
                marks = [m for m in DAMAGE_MARKS if m in text]
                if game.returncode != 0 or marks:
                    raise Broken("clean start %d: status %d, says %s:\n%s" %
                                 (number, game.returncode, marks, text[-3000:]))
                folder.check_loaded("clean start %d" % number, json.loads(out.split(b"\n")[0]))
                folder.check("after clean start %d" % number)
                continue
            game.stdin.write(commands(rng).encode())
            game.stdin.flush()
            time.sleep(rng.uniform(0.0, args.latest))
            game.send_signal(signal.SIGKILL)
            game.wait()
            game.stdin.close()
            kills += 1
            folder.check("after kill %d" % kills)
    except Broken as e:
        print("killtest: BROKEN %s" % e)
        print("killtest: the folder is kept in %s" % folder.path)
        return 1
    minutes = (time.monotonic() - started) / 60
    print("killtest: %d kills in %.1f min (%d in the middle of a write), every store whole and "
          "the player's data kept" % (kills, minutes, folder.mid_write))
    print("killtest: new content / old content after a start: " + ", ".join(
        "%s %d/%d" % (n, folder.changed[n], folder.kept[n]) for n in JSON_STORES))
    print("killtest: device id %s, first play %s, no ads %s, settings %s, best level %s, rank "
          "score %s, %d starts counted, %d analytics rows, %d starts read back whole" %
          (folder.device_id, folder.first_play, folder.no_ads, ", ".join(sorted(folder.settings)),
           folder.best, folder.rank, folder.starts, folder.events, folder.loads_checked))
    subprocess.call(["rm", "-rf", work])
    return 0


if __name__ == "__main__":
    sys.exit(main())
