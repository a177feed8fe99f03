#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-deb.sh <source-dir> <package name> <application id> <executable name>
# Builds the Debian package from a copy of the source tree the way the README does
# (dpkg-buildpackage), and checks it as a distribution would: lintian clean, every
# hardening protection the toolchain can give, its control fields and dependencies,
# its contents. It then installs the package into an empty root, starts the program
# there from its menu entry, and removes the package again, which must leave nothing.
set -euo pipefail
source_dir=$1 package=$2 appid=$3 exe=$4
here=$(dirname "$(readlink -f "$0")")
source "$here/program-run.sh"
out=$(mktemp -d)
trap 'stop_program; rm -rf "$out"' EXIT

status=0
fail() { echo "FAIL: $*"; status=1; }

# Root owns the installed files; an ordinary user installs under fakeroot. dpkg needs
# ldconfig and start-stop-daemon, which an ordinary user's PATH leaves out.
export PATH="$PATH:/usr/sbin:/sbin"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(fakeroot)

# Build trees are left out; whatever dpkg-buildpackage left in debian/ before is
# cleaned by its own first step.
mkdir "$out/src"
tar -C "$source_dir" -cf - --exclude-vcs --exclude='./build*' --exclude='./obj-*' . |
  tar -C "$out/src" -xf -
version=$(dpkg-parsechangelog -l "$out/src/debian/changelog" -S Version)
deb="$out/${package}_${version}_$(dpkg --print-architecture).deb"
# A warm compiler cache of the user's own, when there is one, saves most of the build.
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
(cd "$out/src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
  >"$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log"
  echo "FAIL: dpkg-buildpackage failed"
  exit 1
}
[ -f "$deb" ] || { ls "$out"; echo "FAIL: no $(basename "$deb")"; exit 1; }
echo "built $(basename "$deb")"
dpkg-deb --info "$deb"

# lintian: no tag at all, pedantic and informational ones included. A tag the package
# keeps is overridden in debian/ with its reason, and then not shown.
tags=$(lintian --pedantic --display-info --fail-on none "$out"/*.changes 2>"$out/lintian.log") || {
  cat "$out/lintian.log"
  fail "lintian did not run"
}
if [ -n "$tags" ]; then
  echo "$tags"
  fail "lintian reports tags"
else
  echo "lintian --pedantic: no tags"
fi

root="$out/root"
mkdir -p "$root"
dpkg-deb --extract "$deb" "$root"
program="$root/usr/bin/$exe"
[[ $(file -b "$program") == *", stripped"* ]] || fail "the packaged program is not stripped"

# Control flow protection needs the C library's start files to carry the feature
# too; Debian 12's do not, so no program linked there can have it.
cf=(--nocfprotection)
readelf -n /usr/lib/*-linux-gnu/Scrt1.o 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK' && cf=()
hardening-check "${cf[@]}" "$program" || fail "hardening-check finds a protection missing"
rm -rf "$root"

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = "$package" ] || fail "package name is '$(field Package)'"
for f in Version Maintainer Section Description Architecture Homepage; do
  [ -n "$(field $f)" ] || fail "no $f field"
done
depends=$(field Depends)
# dpkg-shlibdeps writes versioned dependencies on the packages that own the
# linked libraries; a guessed list would lack the versions. libcups2, loaded at the
# first print, is versioned in debian/control the same way.
for lib in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6sql6 libcups2 libstdc++6; do
  sed 's/, /\n/g' <<<"$depends" | awk -v want="$lib (>= " 'index($0, want) == 1 { found = 1 } END { exit !found }' || fail "Depends lacks a computed '$lib (>= ...)': $depends"
done
# The history's store module loads Qt's SQLite driver, which no library links.
sed 's/, /\n/g' <<<"$depends" | grep -q '^libqt6sql6-sqlite' || fail "Depends lacks libqt6sql6-sqlite: $depends"
# The dependencies exist and go together on this system.
apt-get install --simulate --no-install-recommends "$deb" >"$out/apt.log" 2>&1 || {
  cat "$out/apt.log"
  fail "apt cannot install the package's dependencies"
}

contents=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
for path in "./usr/bin/$exe" \
  "./usr/share/applications/$appid.desktop" \
  "./usr/share/metainfo/$appid.metainfo.xml" \
  "./usr/share/icons/hicolor/scalable/apps/$appid.svg" \
  "./usr/share/icons/hicolor/48x48/apps/$appid.png" \
  "./usr/share/man/man1/$exe.1.gz" \
  "./usr/share/doc/$package/copyright"; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
# The store module, in a folder of the program's own under the library folder.
grep -qE "^\./usr/lib/[^/]+/$exe/resultstore\.so$" <<<"$contents" ||
  fail "the package lacks the history's store module usr/lib/<architecture>/$exe/resultstore.so"

# Install into an empty root: the files land there, the libraries come from this
# system, whose own package database stays untouched.
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
"${as_root[@]}" dpkg --root="$root" --force-depends -i "$deb" >"$out/install.log" 2>&1 || {
  cat "$out/install.log"
  fail "dpkg cannot install the package"
}
[ -x "$program" ] || fail "the program is not installed at /usr/bin/$exe"

# The command line answers without a display.
shown=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version) ||
  fail "$exe --version failed"
[ "$shown" = "$exe ${version%-*}" ] || fail "$exe --version says '$shown', not '$exe ${version%-*}'"

# Start it the way a launcher does with the installed menu entry: its Exec line,
# found on PATH.
entry="$root/usr/share/applications/$appid.desktop"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
read -ra launch <<<"$exec_line"
if start_program "$out/home" env PATH="$root/usr/bin:$PATH" "${launch[@]}"; then
  [ "$(readlink -f "/proc/$run_pid/exe")" = "$(readlink -f "$program")" ] ||
    fail "the menu entry started $(readlink -f "/proc/$run_pid/exe"), not the installed program"
  kill -0 "$run_pid" || fail "the program ended on its own"
  stop_program
else
  fail "the installed program did not start from its menu entry"
fi
"$here/check-offline-links.sh" "$program" || fail "the installed program links a network library"

# Removing it leaves nothing behind but dpkg's own records.
"${as_root[@]}" dpkg --root="$root" --purge "$package" >"$out/remove.log" 2>&1 || {
  cat "$out/remove.log"
  fail "dpkg cannot remove the package"
}
left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/lib" \
  -not -path "$root/var/lib/dpkg" -not -path "$root/var/lib/dpkg/*")
[ -z "$left" ] || fail "removing the package left: $left"

[ $status -eq 0 ] && echo "package complete: lintian clean, hardened, installs, starts from its entry, removes cleanly"
exit $status
