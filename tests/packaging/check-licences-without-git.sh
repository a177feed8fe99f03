#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-licences-without-git.sh <source folder> <check-licences.py> <expect-failure.sh>
# The licence check on a copy of the sources without version control, as a tarball
# gives them, with build trees and packaging leftovers full of files that carry no
# licence: it passes; one such file among the sources makes it fail and name it.
set -euo pipefail
source=$1 check=$2 expect_failure=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy=$work/source
python3 "$check" "$source" --copy-to "$copy"
test ! -e "$copy/.git"
mkdir -p "$copy/build/CMakeFiles" "$copy/elsewhere-built" "$copy/obj-x86_64-linux-gnu" \
  "$copy/debian/.debhelper"
for folder in build build/CMakeFiles elsewhere-built obj-x86_64-linux-gnu debian/.debhelper; do
  echo 'int unlicensed;' >"$copy/$folder/generated.cpp"
done
: >"$copy/build/CMakeCache.txt"
: >"$copy/elsewhere-built/CMakeCache.txt"
python3 "$check" "$copy"
echo 'int unlicensed;' >"$copy/src/stray.cpp"
"$expect_failure" "src/stray.cpp" -- python3 "$check" "$copy"
