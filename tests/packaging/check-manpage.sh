#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-manpage.sh <manual page> <program> <sources folder> <key-table.py> <.ts files...>
# The manual page renders without a warning from man (as lintian checks it), and it
# keeps up with what changes elsewhere: it documents every option the program's --help
# lists, every environment variable the sources read, and the wizard's keys in every
# language as the .ts files give them.
set -euo pipefail
page=$1 program=$2 sources=$3 key_table=$4
shift 4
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

# The ENVIRONMENT section names each variable the program reads itself.
environment=$(sed -n '/^\.SH ENVIRONMENT/,/^\.SH [^E]/p' "$page")
variables=$(grep -rhoE '(absoluteEnvironmentPath|qEnvironmentVariable[A-Za-z]*|qgetenv|getenv)\("[A-Z_]+"' \
  "$sources" | grep -oE '"[A-Z_]+"' | tr -d '"' | sort -u)
[ -n "$variables" ] || { echo "FAIL: no environment variable found in $sources"; exit 1; }
for variable in $variables; do
  if grep -qE "^\.B[RI]? .*\b$variable\b" <<<"$environment"; then
    echo "documented: \$$variable"
  else
    echo "FAIL: the ENVIRONMENT section does not name $variable"
    status=1
  fi
done

python3 "$key_table" --format man --check "$page" "$@" || status=1
exit $status
