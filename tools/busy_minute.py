#!/usr/bin/env python3
"""Plays a busy stretch of a run in a real window and records the sound the game makes,
to check the mix: meals in bursts (three dinosaurs inside a tenth of a second), bites,
bombs and level-ups, all the while the run's music plays. Needs a display (Xvfb works).

    tools/busy_minute.py BINARY OUT.raw [--seconds 60] [--scene 2|1]

The stream is 16-bit stereo at 44.1 kHz (SDL's disk audio driver); measure it with
tools/audio_levels.py. With --scene 1 it records the menu with its music instead, and
with --calm the run's music alone.
"""
import argparse
import json
import os
import subprocess
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("output")
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--scene", type=int, default=2)
    parser.add_argument("--calm", action="store_true", help="play nothing: the music alone")
    args = parser.parse_args()
    env = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=args.output)
    data = tempfile.mkdtemp(prefix="busy-minute-")
    game = subprocess.Popen(
        [args.binary, "--control", "--seed", "5", "--scene", str(args.scene), "--data-dir", data,
         "--window", "360x640", "--online"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
        env=env)

    def send(command):
        game.stdin.write(json.dumps(command) + "\n")
        game.stdin.flush()
        return json.loads(game.stdout.readline())

    time.sleep(1.0)
    if args.scene == 2:
        send({"cmd": "invoke", "op": "PopupManager.BeginPlay"})
        time.sleep(0.5)
        send({"cmd": "tap", "target": "HideTut"})
    start = time.monotonic()
    beat = 0
    heard = {}
    while time.monotonic() - start < args.seconds:
        if args.scene == 2 and not args.calm:
            state = send({"cmd": "state"})
            player = state["player"]
            at = player["position"] or [0.0, 0.0]
            level = player["playerLevel"]
            for cue in state.get("sounds", []):
                heard[cue] = heard.get(cue, 0) + 1
            for close in ("BreakthroughCloseButton", "AdCloseButton", "Resume", "ReviveAdsButton",
                          "HideTut"):
                if any(e["name"] == close and e["interactable"] for e in state["ui"]):
                    send({"cmd": "tap", "target": close})
            send({"cmd": "set", "target": "player", "fields": {"health": 3}})
            for _ in range(3):  # a burst of meals
                send({"cmd": "spawn", "what": "enemy", "level": max(level - 1, 0),
                      "x": at[0], "y": at[1]})
            if beat % 4 == 1:  # a bite from a bigger one
                send({"cmd": "spawn", "what": "enemy", "level": min(level + 1, 18),
                      "x": at[0], "y": at[1]})
            if beat % 6 == 3:
                send({"cmd": "set", "target": "GameManager", "fields": {"bomCount": 1}})
                send({"cmd": "tap", "target": "BombBuffActive"})
        beat += 1
        time.sleep(0.5)
    if heard:
        print("cues played:", ", ".join(f"{k} {v}" for k, v in sorted(heard.items())))
    send({"cmd": "quit"})
    game.wait(timeout=30)


if __name__ == "__main__":
    main()
