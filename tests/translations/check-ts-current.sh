#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-ts-current.sh <lupdate> <lupdate list of the sources> <.ts files...>
# Runs lupdate with the program's sources on a copy of each .ts file, as the
# update_translations target does on the files themselves: each copy must come back
# unchanged, so no text of the sources is missing from it, none is left in it that
# the sources no longer have, and no translation is marked unfinished.
set -euo pipefail
lupdate=$1 list=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  "$lupdate" -silent -locations none -source-language en "@$list" -ts "$copy"
  if diff -u "$ts" "$copy"; then
    echo "$(basename "$ts"): matches the sources"
  else
    echo "FAIL: $(basename "$ts") does not match the sources (build update_translations, translate, commit)"
    status=1
  fi
  if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$copy"; then
    echo "FAIL: $(basename "$ts") has unfinished or obsolete messages"
    status=1
  fi
done
exit $status
