#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up budget of the game against a minimal Qt program, under a private Xvfb
# server (see bench/README.md).
# usage: bench/startup.sh [build-dir] [runs]     (default build/default, 30 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/default}
runs=${2:-30}

for p in xvfb xdotool python3; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || {
    echo "bench/startup.sh needs xvfb, xdotool and python3 (apt-get install xvfb xdotool python3)"; exit 1; }
done
cmake --build "$build" --target emberfall bench_minimal >/dev/null

display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
DISPLAY=$display python3 bench/startup.py "$build/bin/emberfall" "$build/bench/bench_minimal" "$runs"
