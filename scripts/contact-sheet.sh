#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# A contact sheet of the screens matrix for a person to look at: every window in every
# language the matrix checks, one PNG per window and language with its cells (screen @ scale)
# side by side, as tst_screens lays them out. Runs the matrix's cells (CTest's tst_screens_*,
# the X11 ones too where Xvfb and openbox are installed) in the build folder (default build/,
# configured with tests).
# Usage: scripts/contact-sheet.sh <folder> [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
sheets=$(mkdir -p "$1" && cd "$1" && pwd)
build=${2:-$here/build}

cmake --build "$build" --target tst_screens >/dev/null
cells=$(mktemp -d)
trap 'rm -rf "$cells"' EXIT
# The cells leave their pictures; a fault they find is in the log, the sheet shows it too.
RDZ_SHOTS=$cells ctest --test-dir "$build" -R '^tst_screens_' --output-on-failure \
  >"$sheets/cells.log" 2>&1 || echo "some cells found faults: $sheets/cells.log"
for picture in "$cells"/*.png; do
  base=$(basename "$picture" .png)
  echo "${base%-*}"
done | sort -u | while read -r window_language; do
  montage -label '%t' "$cells/$window_language"-*.png -tile x1 -geometry '720x720>+6+6' \
    -background '#dddddd' "$sheets/$window_language.png"
done
ls "$sheets"
