#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-manpage.sh <manual page> <program>
# The manual page renders without a warning from man (as lintian checks it), and it
# documents every option the program's --help lists, so the two never drift apart.
set -euo pipefail
page=$1 program=$2
status=0
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
if [ -n "$warnings" ]; then
  echo "$warnings"
  echo "FAIL: man warns about $page"
  status=1
fi
rendered=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$page" 2>/dev/null | col -b)
options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help |
  grep -oE '^ +-[a-zA-Z], --[a-z-]+|^ +--[a-z-]+' | sed 's/^ *//')
[ -n "$options" ] || { echo "FAIL: no option found in the program's --help"; exit 1; }
while read -r option; do
  if grep -qF -- "$option" <<<"$rendered"; then
    echo "documented: $option"
  else
    echo "FAIL: the manual page does not document '$option'"
    status=1
  fi
done <<<"$options"
exit $status
