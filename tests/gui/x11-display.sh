#!/bin/sh
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# A private X display for the tests that need a real one: Xvfb on a display number
# it finds free itself, with openbox managing the windows. Works as root and as an
# ordinary user; nothing of the user's own session or settings is touched (openbox
# gets a home in DIR).
#
#   x11-display.sh start DIR [WxH]  start both (a screen of 1280x1024, or WxH); the display
#                                   name is kept in DIR/display
#   x11-display.sh run DIR CMD...   run CMD on that display with Qt's xcb platform
#   x11-display.sh stop DIR         stop both
#   x11-display.sh with DIR WxH CMD...  start a display of that size, run CMD on it, stop it
#
# Needs Debian's xvfb and openbox packages.
set -eu

usage() {
    echo "usage: $0 start DIR [WxH] | stop DIR | run DIR CMD... | with DIR WxH CMD..." >&2
    exit 2
}

[ $# -ge 2 ] || usage
action=$1
mkdir -p "$2"
dir=$(cd "$2" && pwd)
shift 2

fail() {
    echo "x11 display: $*" >&2
    for file in "$dir/xvfb.log" "$dir/openbox.log"; do
        [ -s "$file" ] && { echo "--- $file" >&2; tail -n 20 "$file" >&2; }
    done
    exit 1
}

# The pid in DIR/NAME.pid, if that process still runs the program it was started as.
running_pid() {
    [ -f "$dir/$1.pid" ] || return 1
    pid=$(cat "$dir/$1.pid")
    [ -n "$pid" ] && [ -r "/proc/$pid/cmdline" ] || return 1
    tr '\0' ' ' <"/proc/$pid/cmdline" | grep -q -- "$2" || return 1
    echo "$pid"
}

stop_one() {
    if pid=$(running_pid "$1" "$2"); then
        kill "$pid"
        for _ in $(seq 50); do
            [ -d "/proc/$pid" ] || break
            sleep 0.1
        done
        [ -d "/proc/$pid" ] && kill -9 "$pid"
    fi
    rm -f "$dir/$1.pid"
}

stop() {
    stop_one openbox openbox
    stop_one xvfb Xvfb
    rm -f "$dir/display" "$dir/ready"
}

# Waits up to ten seconds for FILE while the process in DIR/NAME.pid lives.
wait_for() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        [ -d "/proc/$(cat "$dir/$2.pid")" ] || fail "$2 ended at start"
        sleep 0.1
    done
    fail "$2 did not come up"
}

start() {
    command -v Xvfb >/dev/null || fail "Xvfb is missing (Debian package xvfb)"
    command -v openbox >/dev/null || fail "openbox is missing (Debian package openbox)"
    stop
    # Xvfb writes the number of the display it took to the descriptor once it accepts
    # connections.
    rm -f "$dir/number"
    Xvfb -displayfd 3 -screen 0 "${1:-1280x1024}x24" -nolisten tcp 3>"$dir/number" \
        >"$dir/xvfb.log" 2>&1 &
    echo $! >"$dir/xvfb.pid"
    wait_for "$dir/number" xvfb
    display=:$(tr -d '\n' <"$dir/number")

    mkdir -p "$dir/home/config" "$dir/home/cache"
    HOME=$dir/home XDG_CONFIG_HOME=$dir/home/config XDG_CACHE_HOME=$dir/home/cache \
        DISPLAY=$display openbox --sm-disable --startup "sh -c 'echo up >$dir/ready'" \
        >"$dir/openbox.log" 2>&1 &
    echo $! >"$dir/openbox.pid"
    wait_for "$dir/ready" openbox
    echo "$display" >"$dir/display"
}

run_on_display() {
    [ -s "$dir/display" ] || fail "no display started in $dir"
    DISPLAY=$(cat "$dir/display")
    QT_QPA_PLATFORM=xcb
    export DISPLAY QT_QPA_PLATFORM
    unset WAYLAND_DISPLAY XAUTHORITY
}

case $action in
start) start "$@" ;;
stop) stop ;;
run)
    [ $# -ge 1 ] || usage
    run_on_display
    exec "$@"
    ;;
with)
    [ $# -ge 2 ] || usage
    size=$1
    shift
    start "$size"
    trap stop EXIT
    run_on_display
    "$@"
    ;;
*) usage ;;
esac
