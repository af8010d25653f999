#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's sound through a real sound server: a PulseAudio of this test's own,
# with a null sink whose monitor parec records. The walk is heard with sound on,
# nothing is heard with --mute, and the game plays on and exits 0, writing at most
# one line to standard error, when files are missing or damaged, when the server
# dies in the middle of the walk, and when there is no server at all.
# usage: realsound.sh SOUNDPLAY    (the module emberfall-sound.so beside it)
set -euo pipefail
play=$1
sounds=$(cd "$(dirname "$0")/../../assets/sounds" && pwd)

work=$(mktemp -d)
server=
recorder=
keeper=
game=
# Whatever happens, this test's server and recorder go with it, and nothing else of
# it is left running.
cleanup() {
  for pid in $game $recorder $keeper $server; do
    end "$pid" TERM
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# No client of this test ever starts a server by itself, and none reads the
# user's own settings.
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$work/run"
printf 'autospawn = no\n' >"$work/client.conf"
export PULSE_CLIENTCONFIG=$work/client.conf
export QT_QPA_PLATFORM=offscreen
socket=$work/pulse.socket

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

startserver() {
  pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no --system=no -n \
    --disable-shm=yes --log-target=file:"$work/server.log" \
    -L "module-native-protocol-unix socket=$socket auth-anonymous=1" \
    -L "module-null-sink sink_name=game rate=22050 channels=2" \
    -L "module-always-sink" &
  server=$!
  export PULSE_SERVER=unix:$socket
  for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && pactl set-default-sink game && return 0
    sleep 0.1
  done
  cat "$work/server.log" >&2 || true
  fail "the test's sound server did not start"
}

# Runs the walk with the given arguments; its standard error, without the offscreen
# platform's notes, goes into $work/stderr.
walk() {
  local status=0
  timeout 60 "$play" "$@" 2>"$work/stderr.all" || status=$?
  grep -v -e '^This plugin does not support' "$work/stderr.all" >"$work/stderr" || true
  [ "$status" -eq 0 ] || { cat "$work/stderr.all" >&2; fail "soundplay $* exited $status"; }
  local lines
  lines=$(wc -l <"$work/stderr")
  [ "$lines" -le 1 ] || { cat "$work/stderr" >&2; fail "soundplay $* wrote $lines lines to stderr"; }
}

# Ends a process of this test: politely, then for sure after five seconds.
end() {
  kill -"$2" "$1" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Sets peak to the loudest sample recorded while the walk ran, from 0 to 1. A stream
# of zeros keeps the sink running, so that its monitor records silence too. (Run in
# this shell, not in a $(...), so that the trap still ends its recorder.)
recordedpeak() {
  pacat --playback --raw --format=s16le --rate=22050 --channels=2 </dev/zero >/dev/null 2>&1 &
  keeper=$!
  parec --device=game.monitor --raw --format=s16le --rate=22050 --channels=2 --latency-msec=20 \
    >"$work/recording.raw" 2>/dev/null &
  recorder=$!
  sleep 1  # the monitor's first second comes late
  walk "$@"
  sleep 0.5
  end "$recorder" INT  # parec writes what it holds before it goes
  recorder=
  end "$keeper" TERM
  keeper=
  # Silence only counts when it was recorded: a second at least.
  local bytes
  bytes=$(stat -c %s "$work/recording.raw")
  [ "$bytes" -ge $((22050 * 4)) ] || fail "only $bytes bytes were recorded while soundplay $* ran"
  peak=$(sox -t raw -r 22050 -e signed -b 16 -c 2 "$work/recording.raw" -n stat 2>&1 |
    awk '/^Maximum amplitude/ {max = $3} /^Minimum amplitude/ {min = -$3} END {print (max > min ? max : min)}')
}

startserver

recordedpeak --seconds 2
echo "sound on: peak $peak"
awk -v p="$peak" 'BEGIN {exit !(p > 0.02)}' || fail "nothing was heard with the sound on (peak $peak)"
[ ! -s "$work/stderr" ] || { cat "$work/stderr" >&2; fail "a working sound wrote to stderr"; }

recordedpeak --mute --seconds 2
echo "--mute: peak $peak"
awk -v p="$peak" 'BEGIN {exit !(p == 0)}' || fail "something was heard with --mute (peak $peak)"

# One sound damaged, one missing: the rest still plays, and one line says so.
mkdir "$work/sounds"
cp "$sounds"/*.wav "$work/sounds/"
head -c 30 "$sounds/step-ground.wav" >"$work/sounds/step-ground.wav"
rm "$work/sounds/gate.wav"
EMBERFALL_SOUNDS_DIR=$work/sounds recordedpeak --seconds 2
echo "a damaged and a missing file: peak $peak; stderr: $(cat "$work/stderr")"
[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "the damaged and missing files were not said in one line"
awk -v p="$peak" 'BEGIN {exit !(p > 0.02)}' || fail "the sounds that are there were not heard"

# The server dies in the middle of the walk.
timeout 60 "$play" --seconds 3 2>"$work/stderr.all" &
game=$!
sleep 1.5
kill -KILL "$server"
wait "$server" 2>/dev/null || true
server=
status=0
wait "$game" || status=$?
game=
grep -v -e '^This plugin does not support' "$work/stderr.all" >"$work/stderr" || true
echo "server killed mid-walk: status $status; stderr: $(cat "$work/stderr")"
[ "$status" -eq 0 ] || fail "the game exited $status when the server went away"
[ "$(wc -l <"$work/stderr")" -le 1 ] || fail "more than one line on stderr when the server went away"

# No server at all.
export PULSE_SERVER=unix:$work/no-such-socket
walk --seconds 1
echo "no server: stderr: $(cat "$work/stderr")"
echo "PASS"
