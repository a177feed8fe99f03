#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-desktop-entry.sh <desktop file>
# Validates a desktop entry with desktop-file-validate. The entry is of freedesktop's
# desktop entry format 1.5, for SingleMainWindow; desktop-file-utils before
# 0.27 (Debian 12 has 0.26) knows version 1.4 only and reports exactly these two
# things about it, which are let through. Anything else it reports fails the check.
set -euo pipefail
entry=$1
newer_than_validator=(
  'value "1.5" for key "Version" in group "Desktop Entry" is not a known version'
  'file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"'
)
report=$(desktop-file-validate "$entry" 2>&1) || true
for known in "${newer_than_validator[@]}"; do
  report=$(grep -vxF "$entry: error: $known" <<<"$report" || true)
done
if [ -n "$report" ]; then
  echo "$report"
  exit 1
fi
echo "desktop entry valid: $entry"
