#!/usr/bin/env bash
# check-deb.sh <build-dir> <package name> <application id> <executable name>
# Builds the Debian package from the build tree and reads it back: its control
# fields, runtime dependencies computed from the linked libraries, and contents.
set -euo pipefail
build=$1 package=$2 appid=$3 exe=$4
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  exit 1
}
deb=$(ls "$out"/*.deb)
echo "built $(basename "$deb")"
dpkg-deb --info "$deb"

status=0
fail() { echo "FAIL: $*"; status=1; }
field() { dpkg-deb --field "$deb" "$1"; }

[ "$(field Package)" = "$package" ] || fail "package name is '$(field Package)'"
for f in Version Maintainer Section Description Architecture; do
  [ -n "$(field $f)" ] || fail "no $f field"
done
depends=$(field Depends)
# dpkg-shlibdeps writes versioned dependencies on the packages that own the
# linked libraries; a guessed list would lack the versions.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libstdc++6; do
  sed 's/, /\n/g' <<<"$depends" | awk -v want="$lib (>= " 'index($0, want) == 1 { found = 1 } END { exit !found }' || fail "Depends lacks a computed '$lib (>= ...)': $depends"
done

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in "./usr/bin/$exe" \
  "./usr/share/applications/$appid.desktop" \
  "./usr/share/metainfo/$appid.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$appid.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$appid.png"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done

mkdir "$out/root"
dpkg-deb --extract "$deb" "$out/root"
[[ $(file -b "$out/root/usr/bin/$exe") == *", stripped"* ]] || fail "the packaged program is not stripped"
[ $status -eq 0 ] && echo "package complete"
exit $status
