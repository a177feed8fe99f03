#!/usr/bin/env bash
# check-offline-links.sh <executable>
# The program is offline by construction: neither it nor any library it loads,
# directly or through another library, may be a network or web library.
set -euo pipefail
exe=$1
[ -f "$exe" ] || { echo "no such executable: $exe"; exit 2; }

echo "NEEDED by $(basename "$exe"):"
readelf -d "$exe" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/  \1/p'

# ldd resolves the whole tree of shared libraries the loader would map.
loaded=$(ldd "$exe")
if grep -q 'not found' <<<"$loaded"; then
  echo "unresolved libraries, the check would be incomplete:"
  grep 'not found' <<<"$loaded"
  exit 2
fi
names=$(awk '{print $1}' <<<"$loaded" | xargs -n1 basename | sort -u)
echo "loaded: $(wc -l <<<"$names") libraries"

network='^lib(Qt[56](Network|WebEngine[A-Za-z]*|WebSockets|WebView|WebChannel|RemoteObjects|HttpServer|Grpc|Protobuf|Mqtt|Coap|Bluetooth|Nfc)|curl|curl-gnutls|soup|webkit|javascriptcoregtk|ssh|ssh2|nghttp2|nghttp3|ngtcp2|rtmp|ssl|gnutls|zmq|mosquitto)[.-]'
found=$(grep -E "$network" <<<"$names" || true)
if [ -n "$found" ]; then
  echo "links network library: $(tr '\n' ' ' <<<"$found")"
  exit 1
fi
echo "no network library among them"
