#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-offline-links.sh <executable> [--run]
# The program is offline by construction: neither it nor any library it loads,
# directly or through another library, may be a network or web library. With
# --run the program is also started, and the libraries it has mapped once its
# window is up (the Qt plugins included) must pass the same test.
set -euo pipefail
exe=$1
run=${2:-}
[ -f "$exe" ] || { echo "no such executable: $exe"; exit 2; }
source "$(dirname "$0")/program-run.sh"

network='^lib(Qt[56](Network|WebEngine[A-Za-z]*|WebSockets|WebView|WebChannel|RemoteObjects|HttpServer|Grpc|Protobuf|Mqtt|Coap|Bluetooth|Nfc)|curl|curl-gnutls|soup|webkit|javascriptcoregtk|ssh|ssh2|nghttp2|nghttp3|ngtcp2|rtmp|ssl|gnutls|zmq|mosquitto)[.-]'
# Printing loads the print system's client library, libcups, which reaches the print
# server the user set up (with TLS where that server asks for it), only when the user
# prints: neither the program's links nor its libraries mapped at start-up hold it.
status=0
reject_network() { # <what> <library names, one a line>
  local found
  found=$(grep -E "$network" <<<"$2" || true)
  echo "$1: $(wc -l <<<"$2") libraries"
  if [ -n "$found" ]; then
    echo "links network library: $(tr '\n' ' ' <<<"$found")"
    status=1
  fi
}

echo "NEEDED by $(basename "$exe"):"
readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/  \1/p'

# ldd resolves the whole tree of shared libraries the loader would map.
loaded=$(ldd "$exe")
if grep -q 'not found' <<<"$loaded"; then
  echo "unresolved libraries, the check would be incomplete:"
  grep 'not found' <<<"$loaded"
  exit 2
fi
reject_network "linked" "$(awk '{print $1}' <<<"$loaded" | xargs -n1 basename | sort -u)"

if [ "$run" = "--run" ]; then
  home=$(mktemp -d)
  trap 'stop_program; rm -rf "$home"' EXIT
  start_program "$home" "$exe" || exit 2
  mapped=$(grep -oE '/[^ ]+\.so[^ /]*$' "/proc/$run_pid/maps" | xargs -n1 basename | sort -u)
  grep -q '^libQt6Widgets' <<<"$mapped" || { echo "could not read the running program's libraries"; exit 2; }
  reject_network "mapped while running" "$mapped"
  grep -q qt6/plugins "/proc/$run_pid/maps" && echo "plugins mapped: $(grep -oE 'qt6/plugins/[^ ]+' "/proc/$run_pid/maps" | sort -u | tr '\n' ' ')"
fi
[ $status -eq 0 ] && echo "no network library among them"
exit $status
