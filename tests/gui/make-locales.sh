#!/bin/sh
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# make-locales.sh DIR LOCALE...      (LOCALE such as de_DE.UTF-8)
# Compiles the C library's locales into DIR with localedef, as an ordinary user may:
# a process started with LOCPATH=DIR finds them whether or not the machine has them
# generated. Speech in a language needs its locale: the screen reader's role words come
# from gettext catalogues, which the C library reads only for a locale it has. Locales
# already in DIR are kept. Needs Debian's locales package (the locale sources).
set -eu
[ $# -ge 2 ] || { echo "usage: $0 DIR LOCALE..." >&2; exit 2; }
dir=$1
shift
command -v localedef >/dev/null || { echo "localedef is missing (Debian package libc-bin)" >&2; exit 1; }
mkdir -p "$dir"
for locale in "$@"; do
  [ -s "$dir/$locale/LC_CTYPE" ] && { echo "$locale: there"; continue; }
  source=${locale%%.*}
  charmap=${locale#*.}
  [ -f "/usr/share/i18n/locales/$source" ] ||
    { echo "no locale source $source (Debian package locales)" >&2; exit 1; }
  # Status 1 means warnings only: the locale is written all the same.
  status=0
  localedef -c -i "$source" -f "$charmap" "$dir/$locale" || status=$?
  if [ "$status" -gt 1 ] || [ ! -s "$dir/$locale/LC_CTYPE" ]; then
    echo "localedef could not make $locale (status $status)" >&2
    exit 1
  fi
  echo "$locale: made"
done
