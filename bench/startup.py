#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""Start-up budget: time from launch to the entrance window being shown, and peak
memory by then, against a minimal Qt Widgets program that shows one window.

Both run under the X display in $DISPLAY (bench/startup.sh starts a private Xvfb).
Runs alternate between the two programs so that a change in the machine's load
weighs on both alike. Budget: median time at most 1.2x, peak memory at most 1.3x.
Half a second after the window the peak memory is read again, for reference and
without a budget: by then the game has loaded the game-controller library.

usage: startup.py GAME MINIMAL [RUNS]
"""
import statistics
import subprocess
import sys
import time


def peak_memory(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM"))


def until_shown(program, title):
    """Seconds from launch until a visible window with this title exists, the
    process's peak resident memory (kB) at that moment, and half a second later."""
    start = time.perf_counter()
    proc = subprocess.Popen([program], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
            if proc.poll() is not None:
                raise SystemExit(f"{program} ended before showing its window")
            time.sleep(0.002)
        elapsed = time.perf_counter() - start
        peak = peak_memory(proc.pid)
        time.sleep(0.5)
        return elapsed, peak, peak_memory(proc.pid)
    finally:
        proc.kill()
        proc.wait()


def main():
    game, minimal = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 30
    programs = {"emberfall": (game, "Emberfall by Quillmoor"), "minimal": (minimal, "Minimal Qt window")}
    samples = {name: [] for name in programs}
    for i in range(runs + 3):
        for name, (program, title) in programs.items():
            sample = until_shown(program, title)
            if i >= 3:  # the first runs warm the caches
                samples[name].append(sample)
    t = {n: statistics.median(s[0] for s in samples[n]) for n in programs}
    m = {n: statistics.median(s[1] for s in samples[n]) for n in programs}
    time_ratio = t["emberfall"] / t["minimal"]
    mem_ratio = m["emberfall"] / m["minimal"]
    later = {n: statistics.median(s[2] for s in samples[n]) for n in programs}
    print(f"start-up median over {runs} runs: emberfall {t['emberfall'] * 1000:.1f} ms, "
          f"minimal {t['minimal'] * 1000:.1f} ms, ratio {time_ratio:.2f} (budget 1.20)")
    print(f"peak memory median: emberfall {m['emberfall']:.0f} kB, minimal {m['minimal']:.0f} kB, "
          f"ratio {mem_ratio:.2f} (budget 1.30)")
    print(f"peak memory half a second later: emberfall {later['emberfall']:.0f} kB, "
          f"minimal {later['minimal']:.0f} kB (for reference, no budget)")
    return 0 if time_ratio <= 1.2 and mem_ratio <= 1.3 else 1


if __name__ == "__main__":
    sys.exit(main())
