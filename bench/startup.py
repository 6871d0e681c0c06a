#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Drummelow
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up time and memory of a Qt program against floors.

In each round, starts the program and every floor once, in rotating order,
under the current X display; times each from exec to the MapNotify of its
window, then reads its resident memory once the window shows, and its private
dirty memory (what it alone wrote: heap, its share of the window's buffers)
two seconds after it started, when anything done after the first paint is
done too. Prints the medians and, for each floor, the median of the per-round
ratios.
Usage: startup.py ROUNDS PROGRAM FLOOR [FLOOR...]"""

import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display

SETTLE = 0.3  # seconds after mapping before memory is read: the first paint is done
SETTLED = 2.0  # seconds after start before private memory is read


def run_once(x, program):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb")
    start = time.perf_counter()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while True:
            event = x.next_event()
            if event.type == X.MapNotify:
                mapped = time.perf_counter() - start
                break
        time.sleep(SETTLE)
        with open(f"/proc/{process.pid}/status") as status:
            rss_kib = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:"))
        time.sleep(max(0.0, SETTLED - (time.perf_counter() - start)))
        with open(f"/proc/{process.pid}/smaps_rollup") as rollup:
            dirty_kib = next(int(line.split()[1]) for line in rollup if line.startswith("Private_Dirty:"))
    finally:
        process.kill()
        process.wait()
    return mapped, rss_kib, dirty_kib


def main():
    rounds = int(sys.argv[1])
    programs = sys.argv[2:]
    x = display.Display()
    x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    for program in programs:  # warm the file cache before measuring
        run_once(x, program)

    results = {program: [] for program in programs}
    for i in range(rounds):
        for program in programs[i % len(programs):] + programs[: i % len(programs)]:
            results[program].append(run_once(x, program))

    print(f"start-up, {rounds} interleaved rounds: exec to window mapped; resident memory {SETTLE} s later;"
          f" private dirty memory {SETTLED} s after start")
    for name, runs in results.items():
        print(f"  {os.path.basename(name):14} time median {statistics.median(r[0] for r in runs) * 1000:7.1f} ms"
              f"   resident median {statistics.median(r[1] for r in runs) / 1024:6.1f} MiB"
              f"   private dirty median {statistics.median(r[2] for r in runs) / 1024:5.2f} MiB")
    program = programs[0]
    for floor in programs[1:]:
        pairs = list(zip(results[program], results[floor]))
        time_ratio = statistics.median(p[0] / f[0] for p, f in pairs)
        rss_ratio = statistics.median(p[1] / f[1] for p, f in pairs)
        dirty_ratio = statistics.median(p[2] / f[2] for p, f in pairs)
        print(f"  {os.path.basename(program)} / {os.path.basename(floor)}: median per-round ratio"
              f" time {time_ratio:.3f}x, memory {rss_ratio:.3f}x, private dirty {dirty_ratio:.3f}x")


if __name__ == "__main__":
    main()
