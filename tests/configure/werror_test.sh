#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# EMBERFALL_WERROR in the environment is read at every configure of one build
# folder, not only at its first: a folder made without it gets -Werror once it is
# set, and loses it once it is set off; without it the folder keeps what it had.
# usage: werror_test.sh CMAKE SOURCE-DIR SCRATCH-DIR
set -euo pipefail
cmake=$1
source=$2
build=$3
rm -rf "$build"
trap 'rm -rf "$build"' EXIT

# configure [VALUE] [cmake options]: with EMBERFALL_WERROR=VALUE in the environment,
# or without it when VALUE is "-".
unset EMBERFALL_WERROR
configure() {
  local value=$1
  shift
  local environment=()
  [ "$value" != - ] && environment=("EMBERFALL_WERROR=$value")
  env "${environment[@]}" "$cmake" -S "$source" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DEMBERFALL_TESTS=OFF \
    -DEMBERFALL_BENCH=OFF -DEMBERFALL_TOOLS=OFF "$@" >"$build.log" 2>&1 || {
    cat "$build.log"
    exit 1
  }
}

# Whether the compiler is told to stop at warnings, and what the cache holds.
expect() {
  local what=$1 want=$2
  local cached
  cached=$(sed -n 's/^EMBERFALL_WERROR:BOOL=//p' "$build/CMakeCache.txt")
  local flags=OFF
  grep -q -- '-Werror' "$build/build.ninja" && flags=ON
  if [ "$cached" != "$want" ] || [ "$flags" != "$want" ]; then
    echo "$what: EMBERFALL_WERROR is $cached in the cache and -Werror $flags in the build, not $want"
    exit 1
  fi
}

configure -
expect "first configure without it" OFF
configure ON
expect "the same folder configured again with it on" ON
configure -
expect "again without it" ON
configure OFF
expect "with it off" OFF
configure - -DEMBERFALL_WERROR=ON
expect "without it, asked for on the command line" ON
rm -f "$build.log"
echo "EMBERFALL_WERROR is read at every configure"
