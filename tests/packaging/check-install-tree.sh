#!/usr/bin/env bash
# check-install-tree.sh <build-dir> <application id> <executable name> <icon sizes...>
# Installs the build into an empty prefix and checks that a desktop finds
# everything in its standard place: the program, its menu entry pointing at
# that program and at the installed icon, the icon in every size, the metadata;
# and that the entry starts the program.
set -euo pipefail
build=$1 appid=$2 exe=$3
shift 3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
fail() { echo "FAIL: $*"; status=1; }
need() { [ -f "$prefix/$1" ] || fail "not installed: $1"; }

need "bin/$exe"
[ -x "$prefix/bin/$exe" ] || fail "bin/$exe is not executable"

desktop="share/applications/$appid.desktop"
need "$desktop"
desktop-file-validate "$prefix/$desktop" || fail "desktop-file-validate rejects $desktop"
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
# found on PATH, in a fresh home. Still running after a few seconds means it
# came up; its first run stores the reminder date where the README says.
home="$prefix/home"
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
read -ra launch <<<"$exec_line"
set +e
(cd "$home" && HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
  PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=offscreen timeout --kill-after=5 5 "${launch[@]}")
started=$?
set -e
[ $started -eq 124 ] || fail "the program did not keep running from its entry (status $started)"
ini="$home/.config/$exe/$exe.ini"
grep -qx '\[Settings\]' "$ini" 2>/dev/null && grep -qxE '[A-Za-z]+=.+' "$ini" ||
  fail "no reminder date in section Settings of $ini"

need "share/metainfo/$appid.metainfo.xml"
appstreamcli validate-tree --no-net --explain "$prefix" || fail "appstreamcli rejects the installed tree"

find "$prefix" -path "$prefix/home" -prune -o -type f -print | sed "s|^$prefix/|  |" | sort
[ $status -eq 0 ] && echo "install tree complete"
exit $status
