#!/usr/bin/env bash
# The start-up and flow benchmark. Builds in Release into build-bench/, then prints
# medians over alternating runs:
#   start-up of rodezizoviz on a private X display (Xvfb) against two floors built in
#   the same tree (a bare window, and a window with one line of text): time from
#   process start until the first window is mapped and first drawn, the processor
#   time and the peak resident memory at that moment, all seen from outside;
#   the whole test through the program's own windows on the offscreen platform.
# Usage: bench/run.sh [runs]   (default 15 runs of each)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
build=$here/build-bench

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
pkg-config --exists xcb xcb-damage 2>/dev/null || need+=(pkg-config libxcb1-dev libxcb-damage0-dev)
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

program=$build/src/shell/rodezizoviz
floor=$build/bench/rdz_bench_floor
floortext=$build/bench/rdz_bench_floortext
watch=$build/bench/rdz_bench_startwatch
flow=$build/bench/rdz_bench_flow

# Settings, runtime files and the display are the benchmark's own.
scratch=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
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

# One line per run: "<mapped ms> <drawn ms> <processor ms> <peak KiB> <width> <height>".
start() {
  local name=$1
  shift
  "$watch" "$@" >>"$scratch/$name" || { echo "start-up run of $name failed" >&2; exit 1; }
}

# Warm-up: file cache, and the program's first-run settings file. The floors then show
# their window at the size of the program's welcome window.
for _ in 1 2; do
  size=$("$watch" "$program" | awk '{ print $5 "x" $6 }')
done
for _ in 1 2; do
  "$watch" "$floor" "$size" >/dev/null
  "$watch" "$floortext" "$size" >/dev/null
done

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
echo "Flow on offscreen, medians of $runs runs (ms)"
printf '%-42s %9s %9s %9s %9s %9s %9s\n' "" "total" "begin" "answers" "hand-over" "document" "save"
for test in 1 2; do
  label="first test after start-up"
  [ "$test" = 2 ] && label="second test (after Start Again)"
  printf '%-42s' "$label"
  for column in 2 3 4 5 6 7; do printf ' %9s' "$(median "$scratch/flow" "$column" "$test")"; done
  echo
done

time_ratio=$(ratio "${drawn[program]}" "${drawn[floortext]}")
memory_ratio=$(ratio "${peak[program]}" "${peak[floortext]}")
flow_total=$(median "$scratch/flow" 2 1)
echo
echo "Targets: start-up time $time_ratio x text floor (<= 1.10: $(verdict "$time_ratio" 1.10)), peak memory $memory_ratio x (<= 1.10: $(verdict "$memory_ratio" 1.10)), first test $flow_total ms (< 50: $(verdict "$flow_total" 49.999))"
