#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-metainfo.sh <metainfo file> <screenshot folder>
# Validates the AppStream metadata and checks that it lists exactly the
# screenshots kept with the README (those of a translation included), so the two
# never drift apart.
set -euo pipefail
metainfo=$1 shots=$2
appstreamcli validate --no-net --explain "$metainfo"

status=0
images=$(sed -n 's|.*<image[^>]*>\(.*\)</image>.*|\1|p' "$metainfo")
[ -n "$images" ] || { echo "FAIL: no screenshot listed"; exit 1; }
for url in $images; do
  name=$(basename "$url")
  if [ -f "$shots/$name" ]; then
    echo "screenshot $name: $shots/$name"
  else
    echo "FAIL: screenshot $name is not in $shots"
    status=1
  fi
done
listed=$(xargs -n1 basename <<<"$images")
for shot in "$shots"/*.png; do
  name=$(basename "$shot")
  grep -qxF "$name" <<<"$listed" || {
    echo "FAIL: the README's screenshot $name is not in the metadata"
    status=1
  }
done
exit $status
