#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# The start-up and flow benchmark. Builds in Release into build-bench/, then prints
# medians over alternating runs:
#   start-up of rodezizoviz on a private X display (Xvfb) against two floors built in
#   the same tree (a bare window, and a window with one line of text): time from
#   process start until the first window is mapped and first drawn, the processor
#   time and the peak resident memory at that moment, all seen from outside;
#   the whole test through the program's own windows on the offscreen platform.
# With --callgrind it counts instructions instead (valgrind's callgrind), which stay the
# same from run to run on a busy machine: each start-up up to its first drawing, and
# each step of the first test.
# Usage: bench/run.sh [runs]   (default 15 runs of each)
#        bench/run.sh --callgrind
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
callgrind=false
if [ "${1:-}" = --callgrind ]; then
  callgrind=true
  shift
fi
runs=${1:-15}
build=$here/build-bench

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v dbus-daemon >/dev/null || need+=(dbus-daemon)
pkg-config --exists xcb xcb-damage 2>/dev/null || need+=(pkg-config libxcb1-dev libxcb-damage0-dev)
$callgrind && ! command -v valgrind >/dev/null && need+=(valgrind)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi

mkdir -p "$build"
"$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DRDZ_BENCH=ON -DBUILD_TESTING=OFF \
  >"$build/bench-build.log" 2>&1 || { tail -30 "$build/bench-build.log"; exit 1; }

program=$build/src/app/rodezizoviz
floor=$build/bench/rdz_bench_floor
floortext=$build/bench/rdz_bench_floortext
watch=$build/bench/rdz_bench_startwatch
flow=$build/bench/rdz_bench_flow

# Settings, runtime files and the display are the benchmark's own.
scratch=$(mktemp -d)
xvfb=""
bus=""
cleanup() {
  for pid in $bus $xvfb; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$scratch/home" "$scratch/config" "$scratch/cache" "$scratch/runtime"
chmod 700 "$scratch/runtime"
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
export XDG_RUNTIME_DIR=$scratch/runtime LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM SESSION_MANAGER

# No reset when the last client leaves, or the next start would meet a resetting server.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$scratch/display" \
  2>"$scratch/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.1
done
[ -s "$scratch/display" ] || { echo "Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -1 "$scratch/display")

# A session bus of its own, as on a desktop: without one, every Qt program would try to
# start a bus at each start-up.
dbus-daemon --session --nofork --print-address=3 3>"$scratch/bus" >/dev/null 2>&1 &
bus=$!
for _ in $(seq 100); do
  [ -s "$scratch/bus" ] && break
  sleep 0.1
done
[ -s "$scratch/bus" ] || { echo "dbus-daemon did not start" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$scratch/bus")
export DBUS_SESSION_BUS_ADDRESS

# One line per run: "<mapped ms> <drawn ms> <processor ms> <peak KiB> <width> <height>".
start() {
  local name=$1
  shift
  "$watch" "$@" >>"$scratch/$name" || { echo "start-up run of $name failed" >&2; exit 1; }
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Warm-up: file cache, and the program's first-run settings file. The floors then show
# their window at the size of the program's welcome window.
for _ in 1 2; do
  size=$("$watch" "$program" | awk '{ print $5 "x" $6 }')
done
for _ in 1 2; do
  "$watch" "$floor" "$size" >/dev/null
  "$watch" "$floortext" "$size" >/dev/null
done

if $callgrind; then
  # Millions of instructions, from process start to the first drawing of the window.
  count() {
    local name=$1
    shift
    "$watch" --terminate valgrind --tool=callgrind --callgrind-out-file="$scratch/cg.$name" \
      "$@" >/dev/null 2>&1 || { echo "callgrind run of $name failed" >&2; exit 1; }
    awk '/^summary:/ { printf "%.1f", $2 / 1e6 }' "$scratch/cg.$name"
  }
  program_count=$(count program "$program")
  floortext_count=$(count floortext "$floortext" "$size")
  floor_count=$(count floor "$floor" "$size")
  echo
  echo "Start-up instructions (millions) up to the first drawing, windows of $size pixels"
  printf '%-42s %9s\n' "rodezizoviz (welcome window)" "$program_count" \
    "floor: window with one line of text" "$floortext_count" "bare window (no text)" "$floor_count"
  printf '%-42s %9s\n' "program / text floor" "$(awk -v a="$program_count" -v b="$floortext_count" 'BEGIN { printf "%.2f", a / b }')" \
    "program / bare window" "$(awk -v a="$program_count" -v b="$floor_count" 'BEGIN { printf "%.2f", a / b }')"

  # The harness marks the end of every step with a dump of its own.
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$scratch/flow.cg" \
    "$flow" >/dev/null 2>&1 || { echo "callgrind run of the flow failed" >&2; exit 1; }
  if [ ! -f "$scratch/flow.cg.1" ]; then
    echo "the flow harness was built without valgrind's headers: remove $build and run again" >&2
    exit 1
  fi
  echo
  echo "Flow instructions (millions), first test after start-up"
  for ((dump = 1; ; dump++)); do
    [ -f "$scratch/flow.cg.$dump" ] || break
    awk '/^desc: Trigger: Client Request:/ { step = $NF } /^summary:/ { print step, $2 }' \
      "$scratch/flow.cg.$dump"
  done | awk '$1 == "before" { tests++ } tests == 1 && $1 != "before" && $1 != "check" {
      printf "%-42s %9.1f\n", $1, $2 / 1e6; total += $2 }
    END { printf "%-42s %9.1f\n", "total", total / 1e6 }'
  exit 0
fi

# Alternating, with the order turned every run.
order=(program floor floortext)
for ((run = 0; run < runs; run++)); do
  for ((k = 0; k < 3; k++)); do
    name=${order[(run + k) % 3]}
    case $name in
      program) start program "$program" ;;
      *) start "$name" "${!name}" "$size" ;;
    esac
  done
done

# Every program run must have measured the welcome window itself, not a message box.
if awk -v size="$size" '$5 "x" $6 != size { bad = 1 } END { exit !bad }' "$scratch/program"; then
  echo "a program run showed another window than the welcome window ($size)" >&2
  exit 1
fi

export QT_QPA_PLATFORM=offscreen
for ((run = 0; run < runs; run++)); do
  "$flow" >>"$scratch/flow" 2>>"$scratch/flow.log" || {
    echo "flow run failed" >&2
    cat "$scratch/flow.log" >&2
    exit 1
  }
done

# median <file> <column> [filter]: the median of one column.
median() {
  awk -v c="$2" -v f="${3:-}" 'f == "" || $1 == f { print $c }' "$1" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
mib() { awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "MISSED") }'; }

declare -A mapped drawn cpu peak
for name in program floor floortext; do
  mapped[$name]=$(median "$scratch/$name" 1)
  drawn[$name]=$(median "$scratch/$name" 2)
  cpu[$name]=$(median "$scratch/$name" 3)
  peak[$name]=$(median "$scratch/$name" 4)
done

echo
echo "Start-up on Xvfb, medians of $runs alternating runs (ms from process start; memory = VmHWM when first drawn; windows of $size pixels)"
printf '%-42s %9s %9s %9s %9s\n' "" "mapped" "drawn" "CPU" "peak MiB"
row() { printf '%-42s %9s %9s %9s %9s\n' "$1" "${mapped[$2]}" "${drawn[$2]}" "${cpu[$2]}" "$(mib "${peak[$2]}")"; }
row "rodezizoviz (welcome window)" program
row "floor: window with one line of text" floortext
row "bare window (no text)" floor
for against in floortext floor; do
  printf '%-42s %9s %9s %9s %9s\n' "program / ${against/floortext/text floor}" \
    "$(ratio "${mapped[program]}" "${mapped[$against]}")" \
    "$(ratio "${drawn[program]}" "${drawn[$against]}")" \
    "$(ratio "${cpu[program]}" "${cpu[$against]}")" \
    "$(ratio "${peak[program]}" "${peak[$against]}")"
done

echo
echo "Flow on offscreen, medians of $runs runs (ms on the clock; CPU = processor time of the test)"
printf '%-42s %9s %9s %9s %9s %9s %9s %9s\n' "" "total" "begin" "answers" "hand-over" "document" \
  "save" "CPU"
for test in 1 2; do
  label="first test after start-up"
  [ "$test" = 2 ] && label="second test (after Start Again)"
  printf '%-42s' "$label"
  for column in 2 3 4 5 6 7 8; do printf ' %9s' "$(median "$scratch/flow" "$column" "$test")"; done
  echo
done

time_ratio=$(ratio "${drawn[program]}" "${drawn[floortext]}")
memory_ratio=$(ratio "${peak[program]}" "${peak[floortext]}")
flow_total=$(median "$scratch/flow" 2 1)
echo
echo "Load average of the machine: $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after (processors: $(nproc))"
echo "Targets: start-up time $time_ratio x text floor (<= 1.10: $(verdict "$time_ratio" 1.10)), peak memory $memory_ratio x (<= 1.10: $(verdict "$memory_ratio" 1.10)), first test $flow_total ms (< 50: $(verdict "$flow_total" 49.999))"
