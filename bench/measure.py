#!/usr/bin/env python3
"""Runs the program and the bare Qt floor alternately, each run a fresh process, and prints one
table: start-up to the end of the main window's first paint and its peak memory, without and
with a session bus, then each first use from its click to the end of its first paint. Each
figure is the median over the runs; each ratio the median of the ratios of a program run to the
floor run beside it. Exits non-zero when a goal is missed.
Usage: measure.py BUILD_DIR RUNS
       measure.py --windows WINDOWS_BUILD_DIR RUNS   (under Wine: start-up to exit, and the
                                                      save dialog)"""
import os
import statistics
import subprocess
import sys
import time

# The first uses each program run makes (bench/startup_program.cpp), and what they print.
USES = {
    "about": ["about"],
    "page": ["page"],
    "general": ["general"],
    "general-results": ["general-results"],
    "report": ["report"],
    "save": ["save", "save-again"],
}
LABELS = {
    "about": "About from the menu",
    "page": "a page (the second tab)",
    "general": "the General page",
    "general-results": "the General page's results",
    "report": "the report window",
    "save": "the save dialog",
    "save-again": "the save dialog, again",
}
FRAME_MS = 1000.0 / 60.0


def run_once(executable, arguments, env, runner=()):
    start = time.monotonic_ns()
    process = subprocess.run([*runner, executable, *arguments], env=env, stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, text=True, timeout=120)
    if process.returncode != 0:
        sys.exit(f"{executable} {' '.join(arguments)} failed ({process.returncode})")
    figures = {"exit": (time.monotonic_ns() - start) / 1e6}
    for line in process.stdout.splitlines():
        if len(line.split()) != 2:
            continue
        name, value = line.split()
        figures[name] = ((int(value) - start) / 1e6 if name == "first-paint" else float(value))
    return figures


def peak_memory(executable, env):
    process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{executable} failed")
    return usage.ru_maxrss / 1024.0  # MiB


def alternate(runs, program, floor, arguments, env, measure):
    """Pairs of (program, floor) figures, warmed once for both."""
    measure(program, arguments, env)
    measure(floor, arguments, env)
    return [(measure(program, arguments, env), measure(floor, arguments, env))
            for _ in range(runs)]


def summary(pairs, key=lambda figure: figure):
    program = [key(p) for p, _ in pairs]
    floor = [key(f) for _, f in pairs]
    ratio = statistics.median(p / f for p, f in zip(program, floor))
    return statistics.median(program), statistics.median(floor), ratio


def start_bus(env):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    return bus, bus.stdout.readline().strip()


def print_table(title, rows, missed):
    print(title)
    header = ("", "program", "floor", "ratio", "goal", "")
    widths = [max(len(r[i]) for r in [header, *rows]) for i in range(len(header))]
    for r in [header, *rows]:
        print("  " + "  ".join(cell.ljust(width) if i == 0 else cell.rjust(width)
                               for i, (cell, width) in enumerate(zip(r, widths))).rstrip())
    if missed:
        print("missed: " + "; ".join(missed))


def make_row(rows, missed):
    def row(label, figures, unit, goal, goal_text):
        program_figure, floor_figure, ratio = figures
        met = goal(program_figure, ratio)
        rows.append((label, f"{program_figure:.1f} {unit}", f"{floor_figure:.1f} {unit}",
                     f"{ratio:.2f} ×", goal_text, "" if met else "MISSED"))
        if not met:
            missed.append(label)
    return row


def windows(build, runs):
    """Under Wine, through the tests' runner: the Windows program against a bare Qt window
    built the same way."""
    runner = [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                           "wine-run.sh")]
    # The Windows build puts every program at its top, beside the DLLs.
    program = os.path.join(build, "bench_startup_program.exe")
    floor = os.path.join(build, "bench_startup_floor.exe")
    env = dict(os.environ)
    missed, rows = [], []
    row = make_row(rows, missed)

    def measure(executable, arguments, env_):
        return run_once(executable, arguments, env_, runner)

    pairs = alternate(runs, program, floor, [], env, measure)
    row("start-up to first paint", summary(pairs, lambda f: f["since-start"]), "ms",
        lambda _, ratio: ratio <= 1.0, "≤ 1.0 ×")
    row("start-up to first paint and exit, with Wine's", summary(pairs, lambda f: f["exit"]),
        "ms", lambda *_: True, "")
    pairs = alternate(runs, program, floor, ["save"], env, measure)
    for name in USES["save"]:
        row(LABELS[name], summary(pairs, lambda f: f[name]), "ms", lambda *_: True, "")
    print_table(f"Windows under Wine, Russian locale, {runs} runs each, program and floor "
                f"alternately (medians):", rows, missed)
    sys.exit(1 if missed else 0)


def main():
    if sys.argv[1] == "--windows":
        windows(sys.argv[2], int(sys.argv[3]))
    build, runs = sys.argv[1], int(sys.argv[2])
    program = os.path.join(build, "bench_startup_program")
    floor = os.path.join(build, "bench_startup_floor")
    base = dict(os.environ, QT_QPA_PLATFORM="xcb", LANG="ru_RU.UTF-8")
    base.pop("DBUS_SESSION_BUS_ADDRESS", None)
    base.pop("LC_ALL", None)
    missed, rows = [], []
    row = make_row(rows, missed)

    no_bus = base  # as on a machine without a desktop session: D-Bus looks for one and fails
    bus, address = start_bus(base)
    try:
        with_bus = dict(base, DBUS_SESSION_BUS_ADDRESS=address)
        for name, env in (("without a session bus", no_bus), ("with a session bus", with_bus)):
            pairs = alternate(runs, program, floor, [], env, run_once)
            row(f"start-up to first paint, {name}", summary(pairs, lambda f: f["first-paint"]),
                "ms", lambda _, ratio: ratio <= 1.05, "≤ 1.05 ×")
            memory = alternate(runs, program, floor, [], env,
                               lambda executable, _, env_: peak_memory(executable, env_))
            row(f"peak memory, {name}", summary(memory), "MiB",
                lambda _, ratio: ratio <= 1.05, "≤ 1.05 ×")
        for use, names in USES.items():
            pairs = alternate(runs, program, floor, [use], with_bus, run_once)
            for name in names:
                if name.startswith("save"):
                    row(LABELS[name], summary(pairs, lambda f: f[name]), "ms",
                        lambda ms, ratio: ratio <= 0.5 and ms <= 50, "≤ 0.5 ×, ≤ 50 ms")
                else:
                    row(LABELS[name], summary(pairs, lambda f: f[name]), "ms",
                        lambda ms, _: ms <= FRAME_MS, "≤ 16.7 ms")
    finally:
        bus.terminate()
        bus.wait()

    print_table(f"xcb, Russian locale, {runs} runs each, program and floor alternately (medians):",
                rows, missed)
    sys.exit(1 if missed else 0)


if __name__ == "__main__":
    main()
