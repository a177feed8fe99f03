#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# install-deps.sh [build|test]
# Installs, from Debian's own packages, what this machine does not have yet:
#   build  (the default) what building, running and packaging the program needs
#   test   all of that and the tools the tests use on top
# Runs apt-get directly as root, through sudo otherwise. Safe to run again.
set -euo pipefail

build=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-base-dev-tools libcups2-dev libxkbcommon-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  debhelper
  xdg-utils
  fonts-noto-cjk fonts-dejavu-core
)
test=(
  pkg-config libqt6svg6 python3 openssl
  xvfb xauth openbox xdotool x11-xkb-utils imagemagick
  locales
  orca dbus-daemon at-spi2-core
  unrtf libreoffice-writer-nogui poppler-utils
  cups cups-bsd cups-client
  util-linux uidmap
  librsvg2-bin dpkg-dev file desktop-file-utils appstream
  lintian devscripts fakeroot man-db reuse
  clang-format
)
case "${1:-build}" in
  build) packages=("${build[@]}") ;;
  test) packages=("${build[@]}" "${test[@]}") ;;
  *)
    echo "usage: $0 [build|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
