#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# The benchmark. Builds in Release into build-bench/, then prints three tables:
#   start-up of rodezizoviz on a private X display (Xvfb) against three floors built in
#   the same tree (the welcome window's content in stock Qt classes, a window with one
#   line of text, a bare window), medians over alternating runs: time from process start
#   until the first window is mapped and first drawn, the processor time and the peak
#   resident memory at that moment, all seen from outside;
#   what the user waits for after each action of a whole test on the offscreen platform
#   (median and worst of the runs);
#   how saving, printing, a mouse move and closing grow with 1-8 MiB of text in the
#   result document box;
#   the print job alone with 1 and 8 MiB documents: to its end, and how soon a cancel
#   ends it while it lays the document out and while it paints;
#   the history of results with 10 000 kept: keeping one more, and opening the list.
# The program's start-up is also measured in Japanese and Arabic, as a user whose locale
# is ja_JP.UTF-8 or ar_EG.UTF-8 starts it (the locales made for the run, in the scratch
# folder), against its start-up in English (goal: at most 1.10); a language not built into
# the program (RDZ_LANGUAGES) is left out, and said so.
# With --callgrind it counts instructions instead (valgrind's callgrind), which stay the
# same from run to run on a busy machine: each start-up up to its first drawing, and
# each action of the first test.
# Usage: bench/run.sh [runs [growth-runs]]   (default 15 runs of each, 1 of the growth and the print job: each prints 8 MiB, which takes a while; 0 leaves them out)
#        bench/run.sh --callgrind
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
callgrind=false
if [ "${1:-}" = --callgrind ]; then
  callgrind=true
  shift
fi
runs=${1:-15}
growth_runs=${2:-1}
build=$here/build-bench

need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v dbus-daemon >/dev/null || need+=(dbus-daemon)
pkg-config --exists xcb xcb-damage 2>/dev/null || need+=(pkg-config libxcb1-dev libxcb-damage0-dev)
$callgrind && ! command -v valgrind >/dev/null && need+=(valgrind)
[ -d /usr/share/i18n/locales ] || need+=(locales)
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
floorwelcome=$build/bench/rdz_bench_floorwelcome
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

# The languages measured besides English, those built into the program.
declare -A language_locale=([ja]=ja_JP [ar]=ar_EG)
languages=()
mkdir -p "$scratch/locale"
for language in ja ar; do
  if [ ! -f "$build/src/app/rodezizoviz_$language.qm" ]; then
    echo "$language: not built into the program (RDZ_LANGUAGES), not measured"
    continue
  fi
  localedef -i "${language_locale[$language]}" -f UTF-8 \
    "$scratch/locale/${language_locale[$language]}.UTF-8" 2>/dev/null ||
    { echo "cannot make the locale ${language_locale[$language]}.UTF-8" >&2; exit 1; }
  languages+=("$language")
done
# in_language <language> <command...>: runs the command as a user of that locale.
in_language() {
  local language=$1
  shift
  env LOCPATH="$scratch/locale" LC_ALL="${language_locale[$language]}.UTF-8" "$@"
}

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

# Each run is stopped at its first drawing and leaves its single-instance lock behind; a
# user's copy that ended removes it. Every start is measured as after such an end.
clear_lock() {
  rm -f "$XDG_RUNTIME_DIR/rodezizoviz.lock"
}

# One line per run: "<mapped ms> <drawn ms> <processor ms> <peak KiB> <width> <height>".
start() {
  local name=$1
  shift
  clear_lock
  "$watch" "$@" >>"$scratch/$name" || { echo "start-up run of $name failed" >&2; exit 1; }
}
# start_in <language>: one run of the program in that language.
start_in() {
  clear_lock
  in_language "$1" "$watch" "$program" >>"$scratch/program_$1" ||
    { echo "start-up run of the program in $1 failed" >&2; exit 1; }
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)

# Warm-up: file cache, and the program's first-run settings file. The floors then show
# their window at the size of the program's welcome window.
for _ in 1 2; do
  size=$("$watch" "$program" | awk '{ print $5 "x" $6 }')
done
for language in "${languages[@]}"; do
  in_language "$language" "$watch" "$program" >/dev/null
done
for _ in 1 2; do
  "$watch" "$floor" "$size" >/dev/null
  "$watch" "$floortext" "$size" >/dev/null
  "$watch" "$floorwelcome" >/dev/null
done

# How the ratio rows name each floor.
floor_name() {
  case $1 in
    floorwelcome) echo "same-content floor (goal <= 1.05)" ;;
    floortext) echo "text floor" ;;
    floor) echo "bare window" ;;
  esac
}

if $callgrind; then
  # Millions of instructions, from process start to the first drawing of the window;
  # count_in <language> counts the program in that language.
  count_prefix=()
  count() {
    local name=$1
    shift
    clear_lock
    "${count_prefix[@]}" "$watch" --terminate valgrind --tool=callgrind --callgrind-out-file="$scratch/cg.$name" \
      "$@" >/dev/null 2>&1 || { echo "callgrind run of $name failed" >&2; exit 1; }
    awk '/^summary:/ { printf "%.1f", $2 / 1e6 }' "$scratch/cg.$name"
  }
  program_count=$(count program "$program")
  declare -A language_count
  for language in "${languages[@]}"; do
    count_prefix=(in_language "$language")
    language_count[$language]=$(count "program_$language" "$program")
    count_prefix=()
  done
  floorwelcome_count=$(count floorwelcome "$floorwelcome")
  floortext_count=$(count floortext "$floortext" "$size")
  floor_count=$(count floor "$floor" "$size")
  echo
  echo "Start-up instructions (millions) up to the first drawing, windows of $size pixels"
  printf '%-42s %9s\n' "rodezizoviz (welcome window)" "$program_count" \
    "floor: same content, stock Qt" "$floorwelcome_count" \
    "floor: window with one line of text" "$floortext_count" "bare window (no text)" "$floor_count"
  for against in floorwelcome floortext floor; do
    count_name=${against}_count
    printf '%-42s %9s\n' "program / $(floor_name "$against")" \
      "$(awk -v a="$program_count" -v b="${!count_name}" 'BEGIN { printf "%.2f", a / b }')"
  done
  for language in "${languages[@]}"; do
    printf '%-42s %9s %9s\n' "rodezizoviz in $language" "${language_count[$language]}" \
      "$(awk -v a="${language_count[$language]}" -v b="$program_count" \
        'BEGIN { printf "%.2f x English (goal <= 1.10)", a / b }')"
  done

  # The harness marks the end of every action with a dump of its own ("<test>:<action>");
  # the dumps named "idle" hold what lies between two actions.
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$scratch/flow.cg" \
    "$flow" >/dev/null 2>&1 || { echo "callgrind run of the flow failed" >&2; exit 1; }
  if [ ! -f "$scratch/flow.cg.1" ]; then
    echo "the flow harness was built without valgrind's headers: remove $build and run again" >&2
    exit 1
  fi
  echo
  echo "Instructions per action (millions), first test after start-up (next: median and worst of the 54)"
  for ((dump = 1; ; dump++)); do
    [ -f "$scratch/flow.cg.$dump" ] || break
    awk '/^desc: Trigger: Client Request:/ { step = $NF } /^summary:/ { print step, $2 }' \
      "$scratch/flow.cg.$dump"
  done | awk '{ split($1, part, ":") } part[1] == "0" || part[1] == "1" {
      name = part[2]; v = $2 / 1e6
      if (!(name in n)) order[++names] = name
      values[name, ++n[name]] = v }
    END {
      for (k = 1; k <= names; k++) {
        name = order[k]; m = n[name]
        for (i = 1; i <= m; i++) sorted[i] = values[name, i]
        for (i = 2; i <= m; i++) { x = sorted[i]; for (j = i - 1; j >= 1 && sorted[j] > x; j--) sorted[j + 1] = sorted[j]; sorted[j + 1] = x }
        median = m % 2 ? sorted[(m + 1) / 2] : (sorted[m / 2] + sorted[m / 2 + 1]) / 2
        if (m == 1) printf "%-42s %9.2f\n", name, median
        else printf "%-42s %9.2f %9.2f (worst)\n", name, median, sorted[m]
      } }'
  exit 0
fi

# Alternating, with the order turned every run.
order=(program floorwelcome floor floortext)
for language in "${languages[@]}"; do
  order+=("program_$language")
done
for ((run = 0; run < runs; run++)); do
  for ((k = 0; k < ${#order[@]}; k++)); do
    name=${order[(run + k) % ${#order[@]}]}
    case $name in
      program | floorwelcome) start "$name" "${!name}" ;;
      program_*) start_in "${name#program_}" ;;
      *) start "$name" "${!name}" "$size" ;;
    esac
  done
done

# Every program run must have measured the welcome window itself, not a message box, and
# the same-content floor must have come out at the same size.
for name in program floorwelcome; do
  if awk -v size="$size" '$5 "x" $6 != size { bad = 1 } END { exit !bad }' "$scratch/$name"; then
    echo "a $name run showed another window than one of $size pixels" >&2
    exit 1
  fi
done

export QT_QPA_PLATFORM=offscreen
for ((run = 0; run < runs; run++)); do
  "$flow" >>"$scratch/flow" 2>>"$scratch/flow.log" || {
    echo "flow run failed" >&2
    cat "$scratch/flow.log" >&2
    exit 1
  }
done
for ((run = 0; run < growth_runs; run++)); do
  "$flow" --growth 2>>"$scratch/flow.log" | grep '^growth ' >>"$scratch/growth" || {
    echo "growth run failed" >&2
    cat "$scratch/flow.log" >&2
    exit 1
  }
done
for ((run = 0; run < growth_runs; run++)); do
  "$flow" --print-job 1 8 2>>"$scratch/flow.log" | grep '^print-job ' >>"$scratch/printjob" || {
    echo "print job run failed" >&2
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
verdict() { awk -v r="$1" -v t="$2" 'BEGIN { print (r <= t ? "met" : "OVER") }'; }

declare -A mapped drawn cpu peak
for name in "${order[@]}"; do
  mapped[$name]=$(median "$scratch/$name" 1)
  drawn[$name]=$(median "$scratch/$name" 2)
  cpu[$name]=$(median "$scratch/$name" 3)
  peak[$name]=$(median "$scratch/$name" 4)
done

echo
echo "1. Start-up on Xvfb, medians of $runs alternating runs (ms from process start; memory = VmHWM when first drawn; windows of $size pixels)"
printf '%-42s %9s %9s %9s %9s\n' "" "mapped" "drawn" "CPU" "peak MiB"
row() { printf '%-42s %9s %9s %9s %9s\n' "$1" "${mapped[$2]}" "${drawn[$2]}" "${cpu[$2]}" "$(mib "${peak[$2]}")"; }
row "rodezizoviz (welcome window)" program
row "floor: same content, stock Qt" floorwelcome
row "floor: window with one line of text" floortext
row "bare window (no text)" floor
for against in floorwelcome floortext floor; do
  printf '%-42s %9s %9s %9s %9s\n' "program / $(floor_name "$against")" \
    "$(ratio "${mapped[program]}" "${mapped[$against]}")" \
    "$(ratio "${drawn[program]}" "${drawn[$against]}")" \
    "$(ratio "${cpu[program]}" "${cpu[$against]}")" \
    "$(ratio "${peak[program]}" "${peak[$against]}")"
done
for language in "${languages[@]}"; do
  row "rodezizoviz in $language" "program_$language"
  printf '%-42s %9s %9s %9s %9s\n' "$language / English (goal <= 1.10)" \
    "$(ratio "${mapped[program_$language]}" "${mapped[program]}")" \
    "$(ratio "${drawn[program_$language]}" "${drawn[program]}")" \
    "$(ratio "${cpu[program_$language]}" "${cpu[program]}")" \
    "$(ratio "${peak[program_$language]}" "${peak[program]}")"
done

# Actions of the first test (and start-up, test 0): "<name> <median> <worst> <median CPU>".
echo
echo "2. What the user waits for, per action, offscreen, $runs runs (ms from the action to the end of the painting that shows its result; next: all 54 of every run)"
printf '%-42s %9s %9s %9s %9s\n' "" "median" "worst" "CPU" "<= 16 ms"
awk '$1 <= 1 { name = $2; if (!(name in n)) order[++names] = name
    n[name]++; clock[name, n[name]] = $3; processor[name, n[name]] = $4 }
  function med(a, name, m,   i, j, x, s) {
    for (i = 1; i <= m; i++) s[i] = a[name, i]
    for (i = 2; i <= m; i++) { x = s[i]; for (j = i - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
    worst = s[m]
    return m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2 }
  END { for (k = 1; k <= names; k++) { name = order[k]
      c = med(processor, name, n[name]); m = med(clock, name, n[name])
      printf "%-42s %9.2f %9.2f %9.2f %9s\n", name, m, worst, c,
        (worst <= 16 ? "met" : (m <= 16 ? "median" : "OVER")) } }' "$scratch/flow"

# Growth: "growth <form> <MiB> <step> <ms> <processor ms> <peak KiB> <longest freeze ms>
# <its processor ms>", medians per cell; the goal of 100 ms for 1 MiB is about the longest
# freeze of the window, in the processor time of its thread. The
# processor time: each step keeps one processor busy from start to end, so on a quiet
# machine it is the time on the clock, and a shared machine changes it far less.
# With 0 growth runs (bench/run.sh 15 0) the third table is left out.
if [ "$growth_runs" -gt 0 ]; then
echo
echo "3. Cost growth with text in the document box, medians of $growth_runs runs: processor ms (peak MiB above the start of the step)"
printf '%-24s %16s %16s %16s %16s %8s %8s %8s %s\n' "" "1 MiB" "2 MiB" "4 MiB" "8 MiB" "time/MiB" "mem/MiB" "freeze" "(worst per-MiB ratio to 1 MiB; goal <= 1.5; longest freeze at 1 MiB, goal <= 100 ms)"
awk '{ key = $2 " " $4; if (!(key in seen)) { seen[key] = 1; order[++keys] = key }
    cell = key " " $3; n[cell]++; clock[cell, n[cell]] = $6; peak[cell, n[cell]] = $7
    frozen[cell, n[cell]] = $9 }
  function med(a, cell, m,   i, j, x, s) {
    for (i = 1; i <= m; i++) s[i] = a[cell, i]
    for (i = 2; i <= m; i++) { x = s[i]; for (j = i - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
    return m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2 }
  END { for (k = 1; k <= keys; k++) { key = order[k]; line = sprintf("%-24s", key)
      worstTime = 0; worstMemory = 0
      for (size = 1; size <= 8; size *= 2) {
        cell = key " " size; t = med(clock, cell, n[cell]); p = med(peak, cell, n[cell]) / 1024
        if (size == 1) { t1 = t; p1 = p; first = med(frozen, cell, n[cell]) }
        else {
          r = (t / size) / (t1 > 0 ? t1 : 1e-9); if (r > worstTime) worstTime = r
          if (p1 > 0.5) { r = (p / size) / p1; if (r > worstMemory) worstMemory = r } }
        line = line sprintf(" %8.1f (%5.1f)", t, p) }
      verdict = (worstTime <= 1.5 && (p1 <= 0.5 || worstMemory <= 1.5) && first <= 100) ? "met" : "OVER"
      # Putting the text in is how the benchmark gets there, not one of the steps measured.
      if (key ~ / insert$/) verdict = "(setting up)"
      printf "%s %8.2f %8s %8.1f %s\n", line, worstTime, (p1 > 0.5 ? sprintf("%.2f", worstMemory) : "-"), first, verdict } }' \
  "$scratch/growth"
fi

# The print job alone: "print-job <form> <MiB> <ms> <processor ms> <layout ms> <pages>
# <cancel in the layout, ms to the end> <cancel on a page, ms to the end>", medians per cell.
if [ "$growth_runs" -gt 0 ]; then
echo
echo "4. The print job alone, to a PDF file, medians of $growth_runs runs (ms on the clock; processor ms of the whole process)"
printf '%-24s %9s %9s %9s %9s %7s %9s %9s %s\n' "" "MiB" "clock" "processor" "layout" "pages" "cancel:" "cancel:" "(goal: 8 MiB under 15 s, per-MiB time within 1.5 x of 1 MiB's)"
printf '%-24s %9s %9s %9s %9s %7s %9s %9s\n' "" "" "" "" "" "" "layout" "page"
awk '{ cell = $2 " " $3; if (!(cell in n)) order[++cells] = cell
    n[cell]++; for (c = 4; c <= 9; c++) v[cell, c, n[cell]] = $c }
  function med(cell, c, m,   i, j, x, s) {
    for (i = 1; i <= m; i++) s[i] = v[cell, c, i]
    for (i = 2; i <= m; i++) { x = s[i]; for (j = i - 1; j >= 1 && s[j] > x; j--) s[j + 1] = s[j]; s[j + 1] = x }
    return m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2 }
  END { for (k = 1; k <= cells; k++) { cell = order[k]; split(cell, part, " ")
      processor = med(cell, 5, n[cell]); if (part[2] == 1) first[part[1]] = processor
      verdict = ""
      if (part[2] > 1 && (part[1] in first))
        verdict = sprintf("per MiB %.2f x 1 MiB", (processor / part[2]) / first[part[1]])
      printf "%-24s %9d %9.0f %9.0f %9.0f %7d %9.0f %9.0f %s\n", part[1], part[2], med(cell, 4, n[cell]),
        processor, med(cell, 6, n[cell]), med(cell, 7, n[cell]), med(cell, 8, n[cell]), med(cell, 9, n[cell]), verdict } }' \
  "$scratch/printjob"
fi

echo
echo "5. The history of results with 10 000 kept (goal: keeping one and opening the list each within a frame, 16 ms)"
"$build/bench/rdz_bench_history" 10000 "$runs" || { echo "the history benchmark failed" >&2; exit 1; }

echo
echo "Load average of the machine: $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after (processors: $(nproc))"
drawn_ratio=$(ratio "${drawn[program]}" "${drawn[floorwelcome]}")
cpu_ratio=$(ratio "${cpu[program]}" "${cpu[floorwelcome]}")
memory_ratio=$(ratio "${peak[program]}" "${peak[floorwelcome]}")
echo "Start-up against the same-content floor (goal <= 1.05): first drawing $drawn_ratio ($(verdict "$drawn_ratio" 1.05)), processor $cpu_ratio ($(verdict "$cpu_ratio" 1.05)), peak memory $memory_ratio ($(verdict "$memory_ratio" 1.05)); instructions: bench/run.sh --callgrind"
for language in "${languages[@]}"; do
  language_ratio=$(ratio "${cpu[program_$language]}" "${cpu[program]}")
  echo "Start-up in $language against English (goal <= 1.10): processor $language_ratio ($(verdict "$language_ratio" 1.10))"
done
