#!/bin/sh
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# A private print spooler for the print tests: a cupsd of its own with its own
# configuration, socket, spool folder and programs folder, and one raw default
# queue whose backend keeps every job as a file. The machine's own spooler,
# printers, default and CUPS folders are not touched: every CUPS command here goes
# to the private socket.
#
# Beside it, two print servers that make printing hard:
# - DIR/locked: a second cupsd whose default queue asks for a password (Basic
#   authentication on creating a job) of the user rdzprint, password "rdz-secret".
#   cupsd checks it through PAM, so it runs in a mount namespace of its own where a
#   PAM set-up, a passwd and a shadow file of the test's own are mounted over the
#   machine's (needs root; otherwise it is left out and DIR/locked/port is missing).
#   It listens on the loopback port in DIR/locked/port.
# - a proxy on the loopback port in DIR/stall/port that passes everything through to
#   the spooler but hangs on the first request to create a job (stalling-proxy.py).
#
#   private-cups.sh start DIR   start them; the socket is DIR/cups.sock, jobs land in DIR/jobs
#   private-cups.sh stop DIR    stop them
#
# Runs as whoever starts it, root or an ordinary user; needs Debian's cups package.
# cupsd takes its filters and backends from DIR/serverbin: links to CUPS's own
# folders, and a backend folder that holds only the capturing backend.
set -eu

queue=rdzcapture
locked_queue=rdzlocked
cups_programs=/usr/lib/cups
here=$(cd "$(dirname "$0")" && pwd)
# cupsd and lpadmin live in /usr/sbin, which an ordinary user's PATH leaves out.
PATH=$PATH:/usr/sbin
export PATH

usage() {
    echo "usage: $0 start|stop DIR" >&2
    exit 2
}

[ $# -eq 2 ] || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
socket=$dir/cups.sock
pidfile=$dir/cupsd.pid
log=$dir/log

fail() {
    echo "private spooler: $*" >&2
    for file in "$log/cupsd.out" "$log/error_log"; do
        [ -s "$file" ] && { echo "--- $file" >&2; tail -n 20 "$file" >&2; }
    done
    exit 1
}

# stop_pid PIDFILE PATTERN: ends the process in PIDFILE if its command line holds PATTERN.
stop_pid() {
    [ -f "$1" ] || return 0
    stopping=$(cat "$1")
    if [ -n "$stopping" ] && [ -r "/proc/$stopping/cmdline" ] &&
        tr '\0' ' ' <"/proc/$stopping/cmdline" | grep -q -- "$2"; then
        # A test may have left it stopped (SIGSTOP).
        kill -CONT "$stopping" 2>/dev/null || true
        kill "$stopping"
        for _ in $(seq 50); do
            [ -d "/proc/$stopping" ] || break
            sleep 0.1
        done
        if [ -d "/proc/$stopping" ]; then
            kill -9 "$stopping"
        fi
    fi
    rm -f "$1"
}

stop() {
    stop_pid "$dir/stall/proxy.pid" "$dir/stall/port"
    stop_pid "$dir/locked/cupsd.pid" "$dir/locked/cupsd.conf"
    stop_pid "$pidfile" "$dir/cupsd.conf"
}

# write_config FOLDER LISTEN [POLICY]: the configuration of a cupsd kept in FOLDER.
write_config() {
    folder=$1
    rm -rf "$folder/spool" "$folder/tmp" "$folder/cache" "$folder/state" "$folder/log" \
        "$folder/jobs" "$folder/printers.conf" "$folder/printers.conf.O" "$folder/ppd" \
        "$folder/serverbin"
    mkdir -p "$folder/spool" "$folder/tmp" "$folder/cache" "$folder/state" "$folder/log" \
        "$folder/jobs"
    # cupsd started by root runs its jobs as lp and lets root manage the queue. Started
    # by anyone else, it runs everything as that user, and that user's group manages it.
    if [ "$(id -u)" -eq 0 ]; then
        run_as="User lp
Group lp"
    else
        run_as="SystemGroup $(id -gn)"
    fi
    cat >"$folder/cups-files.conf" <<EOF
ServerRoot $folder
RequestRoot $folder/spool
TempDir $folder/tmp
CacheDir $folder/cache
StateDir $folder/state
AccessLog $folder/log/access_log
ErrorLog $folder/log/error_log
PageLog $folder/log/page_log
Printcap $folder/printcap
ServerKeychain $folder/ssl
ServerBin $folder/serverbin
DataDir /usr/share/cups
$run_as
EOF
    cat >"$folder/cupsd.conf" <<EOF
$2
Browsing No
WebInterface No
LogLevel info
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
${3:-}
EOF
}

# The programs folder of a cupsd kept in FOLDER: CUPS's own filters and helpers, and
# a backend folder with only the capturing backend in it.
write_programs() {
    folder=$1
    mkdir -p "$folder/serverbin/backend"
    for program in "$cups_programs"/*; do
        [ "$(basename "$program")" = backend ] || ln -s "$program" "$folder/serverbin/"
    done
    backend=$folder/serverbin/backend/$queue
    cat >"$backend" <<'EOF'
#!/bin/sh
# Keeps each job of the private test spooler as a file in the folder named by the
# device address (rdzcapture:/folder); renamed into place only once complete.
if [ $# -eq 0 ]; then
    echo 'direct rdzcapture "Unknown" "Capture"'
    exit 0
fi
folder=${DEVICE_URI#*:}
out="$folder/job-$1"
if [ $# -ge 6 ]; then
    cat "$6" >"$out.part" || exit 1
else
    cat >"$out.part" || exit 1
fi
chmod 0644 "$out.part"
mv "$out.part" "$out.pdf"
EOF
    # Owner-only: cupsd started by root runs such a backend as root (not as lp), so
    # that it may write the jobs folder.
    chmod 0700 "$backend"
}

# wait_running SERVER PIDFILE: waits until the cupsd answers.
wait_running() {
    for _ in $(seq 100); do
        CUPS_SERVER=$1 lpstat -r 2>/dev/null | grep -q "is running" && return 0
        pid=$(cat "$2" 2>/dev/null) || true
        [ -n "$pid" ] && [ -d "/proc/$pid" ] || return 1
        sleep 0.1
    done
    return 1
}

# add_default_queue SERVER NAME FOLDER: a capturing raw queue, the server's default.
add_default_queue() {
    CUPS_SERVER=$1 lpadmin -p "$2" -E -v "$queue:$3/jobs" -m raw 2>"$3/log/lpadmin.out" ||
        fail "cannot create the queue $2: $(cat "$3/log/lpadmin.out")"
    CUPS_SERVER=$1 lpadmin -d "$2" || fail "cannot make $2 the default"
    [ "$(CUPS_SERVER=$1 lpstat -d)" = "system default destination: $2" ] ||
        fail "default destination is not $2: $(CUPS_SERVER=$1 lpstat -d 2>&1)"
}

free_port() {
    python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

# The second cupsd, whose queue asks for a password: only as root, which may mount
# the PAM set-up and the user files it checks passwords against in a namespace.
start_locked() {
    locked=$dir/locked
    mkdir -p "$locked"
    rm -f "$locked/port"
    if [ "$(id -u)" -ne 0 ]; then
        echo "private spooler: the password queue needs root; left out"
        return 0
    fi
    port=$(free_port)
    write_config "$locked" "Listen 127.0.0.1:$port" "<Policy default>
  <Limit Create-Job Print-Job Print-URI Validate-Job>
    AuthType Basic
    Require valid-user
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>"
    # Only a password lets a job in, whoever the client is.
    echo "PeerCred Off" >>"$locked/cups-files.conf"
    write_programs "$locked"
    printf 'auth required pam_unix.so\naccount required pam_permit.so\nsession required pam_permit.so\n' \
        >"$locked/pam-cups"
    {
        getent passwd root lp
        echo "rdzprint:x:64123:64123:print tests:/nonexistent:/usr/sbin/nologin"
    } >"$locked/passwd"
    echo "rdzprint:$(openssl passwd -6 rdz-secret):19000:0:99999:7:::" >"$locked/shadow"
    chmod 0600 "$locked/shadow"
    # shellcheck disable=SC2016 # expanded by the inner shell
    setsid unshare --mount --propagation private sh -c '
        mount --bind "$1/pam-cups" /etc/pam.d/cups &&
        mount --bind "$1/passwd" /etc/passwd &&
        mount --bind "$1/shadow" /etc/shadow &&
        exec cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' sh "$locked" \
        </dev/null >"$locked/log/cupsd.out" 2>&1 &
    echo $! >"$locked/cupsd.pid"
    wait_running "127.0.0.1:$port" "$locked/cupsd.pid" ||
        fail "the password spooler does not answer on port $port"
    add_default_queue "127.0.0.1:$port" "$locked_queue" "$locked"
    echo "$port" >"$locked/port"
    echo "password spooler running on 127.0.0.1:$port (user rdzprint)"
}

start_proxy() {
    stall=$dir/stall
    mkdir -p "$stall"
    rm -f "$stall/port"
    setsid python3 "$here/stalling-proxy.py" "$stall/port" "$socket" </dev/null \
        >"$stall/proxy.out" 2>&1 &
    echo $! >"$stall/proxy.pid"
    for _ in $(seq 50); do
        [ -s "$stall/port" ] && break
        sleep 0.1
    done
    [ -s "$stall/port" ] || fail "the stalling proxy did not start: $(cat "$stall/proxy.out")"
    echo "stalling proxy on 127.0.0.1:$(cat "$stall/port")"
}

start() {
    command -v cupsd >/dev/null || fail "cupsd not found (Debian package cups)"
    command -v lpadmin >/dev/null || fail "lpadmin not found (Debian package cups-client)"
    [ ${#socket} -lt 100 ] || fail "socket path too long for a local socket: $socket"
    stop
    write_config "$dir" "Listen $socket"
    write_programs "$dir"
    setsid cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
        </dev/null >"$log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"
    wait_running "$socket" "$pidfile" || fail "cupsd does not answer on $socket"
    add_default_queue "$socket" "$queue" "$dir"
    echo "private spooler running on $socket, jobs in $dir/jobs"
    start_locked
    start_proxy
}

case $action in
start) start ;;
stop) stop ;;
*) usage ;;
esac
