#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# Pictures of every window, message box and menu of the program in one language, on a
# virtual X display (Xvfb, 1280x900) with a window manager (openbox), as a user sees them.
# Usage: scripts/screenshots.sh <locale> <folder> [build folder]
#   e.g. scripts/screenshots.sh de_DE.UTF-8 /tmp/shots-de
# Builds the tool into the build folder (default build-screenshots/) first. The program
# runs with a home and settings of its own and no printer, so nothing of the user's is
# touched and nothing is printed.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
locale=$1
shots=$(mkdir -p "$2" && cd "$2" && pwd)
build=${3:-$here/build-screenshots}

mkdir -p "$build"
"$here/scripts/build.sh" "$build" -DRDZ_SCREENSHOTS=ON -DBUILD_TESTING=OFF >"$build/screenshots-build.log" 2>&1 ||
  { tail -30 "$build/screenshots-build.log"; exit 1; }

scratch=$(mktemp -d)
mkdir -m 0700 "$scratch/runtime"
server=
manager=
cleanup() {
  [ -n "$manager" ] && kill "$manager" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
server=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$scratch/display")
HOME=$scratch openbox >"$scratch/openbox.log" 2>&1 &
manager=$!
sleep 1

cd "$scratch"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" HOME="$scratch" \
  XDG_CONFIG_HOME="$scratch/config" XDG_RUNTIME_DIR="$scratch/runtime" \
  CUPS_SERVER="$scratch/no-printer.sock" QT_QPA_PLATFORM=xcb \
  "$build/tools/rdz_screenshots" "$shots"
ls "$shots"
