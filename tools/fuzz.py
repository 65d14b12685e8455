#!/usr/bin/env python3
"""Runs every fuzz target of a `make fuzz` build for a bounded time and reports, per target,
the executions, their rate and the faults found. Exit status 1 when any target found one.

Each target grows its own working corpus in BUILD/corpus/NAME, seeded from the kept one in
tests/fuzz/corpus/NAME (which the fuzzer never writes to); the inputs that found faults are
written to BUILD/artifacts/. Keep one in tests/fuzz/corpus/NAME once its fault is fixed, so
that the test suite replays it.
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import threading
import time

# Bytes of input the fuzzer tries at most; the data file needs room for the whole file, and a
# control input is read four lines at most.
MAX_LEN = {"gamedata": 65536, "control": 1024, "controlline": 1024}
DEFAULT_MAX_LEN = 16384
# Per-input leak checks scan the whole heap; the game started by the control target keeps a
# large one, which would slow it a hundredfold.
NO_LEAK_CHECK = {"control"}
# The input weighting scans every feature an input touches; a game frame touches tens of
# thousands, which cost the control target a third of its time.
NO_ENTROPIC = {"control"}


def run(build, source, target, seconds):
    corpus = os.path.join(build, "corpus", target)
    artifacts = os.path.join(build, "artifacts")
    os.makedirs(corpus, exist_ok=True)
    os.makedirs(artifacts, exist_ok=True)
    binary = os.path.join(build, "tests", "fuzz", "fuzz_" + target)
    args = [binary, "-max_total_time=%d" % seconds, "-timeout=20", "-rss_limit_mb=3072",
            "-max_len=%d" % MAX_LEN.get(target, DEFAULT_MAX_LEN), "-print_final_stats=1",
            "-artifact_prefix=" + os.path.join(artifacts, target + "-"),
            "-detect_leaks=%d" % (target not in NO_LEAK_CHECK),
            "-entropic=%d" % (target not in NO_ENTROPIC),
            "-reload=0",  # one fuzzer per corpus: nothing else adds to it
            corpus, os.path.join(source, "tests", "fuzz", "corpus", target)]
    env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy",
               LSAN_OPTIONS="suppressions=" + os.path.join(source, "tests", "lsan.supp"),
               UBSAN_OPTIONS="print_stacktrace=1",
               # Recording where every block was allocated costs the control target a sixth
               # of its pace; running a kept artifact again gives the whole report.
               ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "malloc_context_size=0"))
    # Stores write and sync their files for every input: a memory folder keeps that cheap.
    if os.path.isdir("/dev/shm"):
        env["TMPDIR"] = "/dev/shm"
    log_path = os.path.join(build, "fuzz-%s.log" % target)
    started = time.monotonic()
    with open(log_path, "wb") as log:
        status = subprocess.call(args, stdout=log, stderr=subprocess.STDOUT, env=env)
    elapsed = time.monotonic() - started
    with open(log_path, "rb") as f:
        text = f.read().decode("utf-8", "replace")
    runs = re.findall(r"stat::number_of_executed_units:\s*(\d+)", text)
    done = re.findall(r"Done (\d+) runs", text)
    executions = int(runs[-1]) if runs else int(done[-1]) if done else 0
    found = re.findall(r"Test unit written to (\S+)", text)
    return {"target": target, "executions": executions, "seconds": elapsed,
            "status": status, "found": found, "log": log_path}


def report(r):
    print("fuzz: %-13s %10d executions  %7.0f/s  %s" % (
        r["target"], r["executions"], r["executions"] / max(r["seconds"], 1e-9),
        "clean" if r["status"] == 0 and not r["found"]
        else "FAULT (status %d): %s, see %s" % (r["status"], " ".join(r["found"]), r["log"])),
        flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--seconds", type=int, default=120, help="per target")
    parser.add_argument("--jobs", type=int, default=1, help="targets fuzzed at once")
    parser.add_argument("targets", nargs="+")
    args = parser.parse_args()
    results = []
    lock = threading.Lock()

    def one(target):
        with lock:
            print("fuzz: %s for %d s ..." % (target, args.seconds), flush=True)
        r = run(args.build, args.source, target, args.seconds)
        with lock:
            results.append(r)
            report(r)

    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        list(pool.map(one, args.targets))
    results.sort(key=lambda r: args.targets.index(r["target"]))
    print("fuzz: " + ", ".join("%s %d" % (r["target"], r["executions"]) for r in results))
    total = sum(r["executions"] for r in results)
    bad = [r for r in results if r["status"] != 0 or r["found"]]
    print("fuzz: %d targets, %d executions, %d with faults" % (len(results), total, len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
