#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Emberfall developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that the files a release is made of agree with each other.
# usage: release_test.sh version VERSION   the metainfo's newest release and the
#                                          changelog's last entry are VERSION
#        release_test.sh screenshots       the metainfo's screenshots are the PNGs in
#                                          assets/screenshots, each of them once
#        release_test.sh packages          the README's install line names exactly
#                                          the packages scripts/setup installs
set -euo pipefail
cd "$(dirname "$0")/../.."
metainfo=assets/org.emberfall.Emberfall.metainfo.xml
fail() { echo "$*" >&2; exit 1; }

case "${1:-}" in
version)
  want=$2
  release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
  [ "$release" = "$want" ] || fail "$metainfo: newest release is '$release', the project is $want"
  entry=$(sed -n '1s/^emberfall (\([^)]*\)).*/\1/p' packaging/changelog)
  [ "$entry" = "$want" ] || fail "packaging/changelog: last entry is '$entry', the project is $want"
  ;;
screenshots)
  listed=$(sed -n 's|.*<image[^>]*>[^<]*/\([^/<]*\)</image>.*|\1|p' "$metainfo" | sort)
  [ -n "$listed" ] || fail "$metainfo has no screenshots"
  [ -z "$(uniq -d <<<"$listed")" ] || fail "$metainfo names a screenshot twice: $(uniq -d <<<"$listed")"
  present=$(cd assets/screenshots && ls -- *.png | sort)
  [ "$listed" = "$present" ] ||
    fail "$metainfo's screenshots (-) differ from assets/screenshots (+):
$(diff <(echo "$listed") <(echo "$present") | grep '^[<>]')"
  ;;
packages)
  readme=$(scripts/fresh --readme-line | tr ' ' '\n' | awk 'NR > 3 && !/^-/' | sort)
  setup=$(scripts/setup --list | sort)
  [ "$readme" = "$setup" ] ||
    fail "README.md's install line (-) differs from scripts/setup --list (+):
$(diff <(echo "$readme") <(echo "$setup") | grep '^[<>]')"
  ;;
*)
  fail "usage: release_test.sh version VERSION | screenshots | packages"
  ;;
esac
