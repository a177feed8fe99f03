#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# expect-failure.sh <text>... -- <command>...
# Passes when the command fails and its output names every given text: shows
# that a check catches the fault it exists for.
set -uo pipefail
expected=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do expected+=("$1"); shift; done
shift
output=$("$@" 2>&1)
status=$?
echo "$output"
if [ $status -eq 0 ]; then
  echo "FAIL: the check passed where it should have failed"
  exit 1
fi
for text in "${expected[@]}"; do
  if ! grep -qF -- "$text" <<<"$output"; then
    echo "FAIL: the check did not report: $text"
    exit 1
  fi
done
echo "the check failed as it should (status $status)"
