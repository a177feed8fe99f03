#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-install-tree.sh <build-dir> <application id> <executable name> <icon sizes...>
# Installs the build into an empty prefix and checks that a desktop finds
# everything in its standard place: the program, its menu entry pointing at
# that program and at the installed icon, the icon in every size, the metadata;
# and that the entry starts the program.
set -euo pipefail
build=$1 appid=$2 exe=$3
shift 3
source "$(dirname "$0")/program-run.sh"
prefix=$(mktemp -d)
trap 'stop_program; rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }
need() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }

need "bin/$exe"
[ -x "$prefix/bin/$exe" ] || fail "bin/$exe is not executable"
# The history's store module, in a folder of the program's own under the library folder.
[ -n "$(find "$prefix" -path "$prefix/lib*/$exe/resultstore.so" -type f)" ] ||
  fail "the history's store module (lib/.../$exe/resultstore.so) is not installed"

desktop="share/applications/$appid.desktop"
need "$desktop"
"$(dirname "$0")/check-desktop-entry.sh" "$prefix/$desktop" || fail "the desktop entry $desktop is not valid"
exec_line=$(sed -n 's/^Exec=//p' "$prefix/$desktop")
[ "${exec_line%% *}" = "$exe" ] || fail "the entry starts '$exec_line', not the installed $exe"
icon=$(sed -n 's/^Icon=//p' "$prefix/$desktop")
[ "$icon" = "$appid" ] || fail "the entry's icon is '$icon', not $appid"

need "share/icons/hicolor/scalable/apps/$icon.svg"
for size in "$@"; do
  png="share/icons/hicolor/${size}x${size}/apps/$icon.png"
  need "$png"
  if [ -f "$prefix/$png" ]; then
    kind=$(file -b "$prefix/$png")
    case "$kind" in
      "PNG image data, $size x $size,"*) ;;
      *) fail "$png is '$kind', not a $size x $size PNG" ;;
    esac
  fi
done

# Start the program the way a launcher does with the entry: its Exec line,
# found on PATH. Its first run stores the reminder date where the README says.
read -ra launch <<<"$exec_line"
if start_program "$prefix/home" env PATH="$prefix/bin:$PATH" "${launch[@]}"; then
  ini="$prefix/home/.config/$exe/$exe.ini"
  grep -qx '\[Settings\]' "$ini" && grep -qxE '[A-Za-z]+=.+' "$ini" ||
    fail "no reminder date in section Settings of $ini"
  kill -0 "$run_pid" || fail "the program ended on its own"
  stop_program
else
  fail "the program did not start from its entry"
fi

need "share/metainfo/$appid.metainfo.xml"
appstreamcli validate-tree --no-net --explain "$prefix" || fail "appstreamcli rejects the installed tree"

find "$prefix" -path "$prefix/home" -prune -o -type f -print | sed "s|^$prefix/|  |" | sort
[ $status -eq 0 ] && echo "install tree complete"
exit $status
