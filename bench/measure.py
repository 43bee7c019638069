#!/usr/bin/env python3
"""Runs the program's start-up and the bare floor alternately and prints the medians of wall
time and peak resident memory, and their ratios. Usage: measure.py BUILD_DIR RUNS PLATFORM..."""
import os
import statistics
import subprocess
import sys
import time


def run_once(executable, platform):
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    start = time.perf_counter()
    process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{executable} failed on {platform}")
    return wall * 1000.0, usage.ru_maxrss / 1024.0  # milliseconds, MiB


def main():
    build, runs, platforms = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    program = os.path.join(build, "bench", "bench_startup_program")
    floor = os.path.join(build, "bench", "bench_startup_floor")
    failed = False
    for platform in platforms:
        samples = {"program": [], "floor": []}
        run_once(program, platform)  # warm the caches once for both
        run_once(floor, platform)
        for _ in range(runs):
            samples["program"].append(run_once(program, platform))
            samples["floor"].append(run_once(floor, platform))
        med = {name: (statistics.median(s[0] for s in runs_),
                      statistics.median(s[1] for s in runs_))
               for name, runs_ in samples.items()}
        # The goals are medians of the ratio of each run to the floor's run beside it.
        time_ratio = statistics.median(p[0] / f[0] for p, f in zip(samples["program"], samples["floor"]))
        memory_ratio = statistics.median(p[1] / f[1] for p, f in zip(samples["program"], samples["floor"]))
        print(f"{platform}: {runs} runs each, alternately")
        print(f"  program: {med['program'][0]:7.1f} ms  {med['program'][1]:6.1f} MiB peak")
        print(f"  floor:   {med['floor'][0]:7.1f} ms  {med['floor'][1]:6.1f} MiB peak")
        print(f"  median ratio: {time_ratio:.3f} x time, {memory_ratio:.3f} x memory"
              f"   (goals: at most 1.25 x and 1.15 x)")
        failed |= time_ratio > 1.25 or memory_ratio > 1.15
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
