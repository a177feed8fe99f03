#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# check-no-sockets.sh <folder or file>...
# The program's own code opens no connection: no socket calls, no Qt network
# classes, no network module in its build files, no download tool started.
# Web pages go to the user's browser through QDesktopServices, which is allowed.
set -euo pipefail
patterns=(
  '#[[:space:]]*include[[:space:]]*<(sys/socket|netinet/[a-z_]+|arpa/inet|netdb|curl/curl)\.h>'
  '#[[:space:]]*include[[:space:]]*<Qt(Network|WebEngine[A-Za-z]*|WebSockets)[/>]'
  '\bQ(Tcp|Udp|Ssl|Sctp|Local|Abstract)(Socket|Server)\b'
  '\bQ(Network[A-Za-z]+|HostAddress|HostInfo|DnsLookup|WebSocket[A-Za-z]*|WebEngine[A-Za-z]*|RestAccessManager)\b'
  '(^|[^A-Za-z_.>:])(::)?(socket|getaddrinfo|gethostbyname|inet_pton|curl_easy_init)[[:space:]]*\('
  '\bQt6?::(Network|WebEngine[A-Za-z]*|WebSockets|WebView)\b'
  'COMPONENTS[^)]*\b(Network|WebEngineWidgets|WebSockets)\b'
  '"(/usr/bin/)?(curl|wget|nc|ncat|ssh|scp)"'
)
status=0
for p in "${patterns[@]}"; do
  if hits=$(grep -rnE --include='*.cpp' --include='*.h' --include='CMakeLists.txt' --include='*.cmake' "$p" "$@"); then
    echo "opens connections: $hits"
    status=1
  fi
done
[ $status -eq 0 ] && echo "no socket, network class or network module in: $*"
exit $status
