#!/bin/sh
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# A private print spooler for the print tests: a cupsd of its own with its own
# configuration, socket, spool folder and programs folder, and one raw default
# queue whose backend keeps every job as a file. The machine's own spooler,
# printers, default and CUPS folders are not touched: every CUPS command here goes
# to the private socket.
#
#   private-cups.sh start DIR   start it; the socket is DIR/cups.sock, jobs land in DIR/jobs
#   private-cups.sh stop DIR    stop it
#
# Runs as whoever starts it, root or an ordinary user; needs Debian's cups package.
# cupsd takes its filters and backends from DIR/serverbin: links to CUPS's own
# folders, and a backend folder that holds only the capturing backend.
set -eu

queue=rdzcapture
cups_programs=/usr/lib/cups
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

# The pid in the pid file, if that process is still our cupsd.
running_pid() {
    [ -f "$pidfile" ] || return 1
    pid=$(cat "$pidfile")
    [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "$dir/cupsd.conf" || return 1
    echo "$pid"
}

stop() {
    if pid=$(running_pid); then
        kill "$pid"
        for _ in $(seq 50); do
            [ -d "/proc/$pid" ] || break
            sleep 0.1
        done
        if [ -d "/proc/$pid" ]; then
            kill -9 "$pid"
        fi
    fi
    rm -f "$pidfile"
}

write_config() {
    rm -rf "$dir/spool" "$dir/tmp" "$dir/cache" "$dir/state" "$log" "$dir/jobs" \
        "$dir/printers.conf" "$dir/printers.conf.O" "$dir/ppd" "$dir/serverbin"
    mkdir -p "$dir/spool" "$dir/tmp" "$dir/cache" "$dir/state" "$log" "$dir/jobs"
    # cupsd started by root runs its jobs as lp and lets root manage the queue. Started
    # by anyone else, it runs everything as that user, and that user's group manages it.
    if [ "$(id -u)" -eq 0 ]; then
        run_as="User lp
Group lp"
    else
        run_as="SystemGroup $(id -gn)"
    fi
    cat >"$dir/cups-files.conf" <<EOF
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
CacheDir $dir/cache
StateDir $dir/state
AccessLog $log/access_log
ErrorLog $log/error_log
PageLog $log/page_log
Printcap $dir/printcap
ServerKeychain $dir/ssl
ServerBin $dir/serverbin
DataDir /usr/share/cups
$run_as
EOF
    cat >"$dir/cupsd.conf" <<EOF
Listen $socket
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
EOF
}

# The programs folder: CUPS's own filters and helpers, and a backend folder with only
# the capturing backend in it.
write_programs() {
    mkdir -p "$dir/serverbin/backend"
    for folder in "$cups_programs"/*; do
        [ "$(basename "$folder")" = backend ] || ln -s "$folder" "$dir/serverbin/"
    done
    backend=$dir/serverbin/backend/$queue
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

start() {
    command -v cupsd >/dev/null || fail "cupsd not found (Debian package cups)"
    command -v lpadmin >/dev/null || fail "lpadmin not found (Debian package cups-client)"
    [ ${#socket} -lt 100 ] || fail "socket path too long for a local socket: $socket"
    stop
    write_config
    write_programs
    export CUPS_SERVER="$socket"
    setsid cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" \
        </dev/null >"$log/cupsd.out" 2>&1 &
    echo $! >"$pidfile"
    for _ in $(seq 100); do
        lpstat -r 2>/dev/null | grep -q "is running" && break
        running_pid >/dev/null || fail "cupsd ended right after starting"
        sleep 0.1
    done
    lpstat -r 2>/dev/null | grep -q "is running" || fail "cupsd does not answer on $socket"
    lpadmin -p "$queue" -E -v "$queue:$dir/jobs" -m raw 2>"$log/lpadmin.out" ||
        fail "cannot create the queue: $(cat "$log/lpadmin.out")"
    lpadmin -d "$queue" || fail "cannot make $queue the default"
    [ "$(lpstat -d)" = "system default destination: $queue" ] ||
        fail "default destination is not $queue: $(lpstat -d 2>&1)"
    echo "private spooler running on $socket, jobs in $dir/jobs"
}

case $action in
start) start ;;
stop) stop ;;
*) usage ;;
esac
