# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# Sourced by the checks that start the program: start_program <home> <command...>
# starts it in a fresh home on the offscreen platform and returns once its
# welcome window has loaded, which the first run shows by writing the reminder
# date; it fails when the program ends first or nothing comes within a minute.
# stop_program ends it again.
run_pid=
start_program() {
  local home=$1
  shift
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  env -C "$home" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
    QT_QPA_PLATFORM=offscreen "$@" >"$home/output.log" 2>&1 &
  run_pid=$!
  local tries
  for tries in $(seq 600); do
    if [ -n "$(find "$home/.config" -name '*.ini' -size +0 2>/dev/null)" ]; then
      return 0
    fi
    kill -0 "$run_pid" 2>/dev/null || break
    sleep 0.1
  done
  echo "the program did not come up; its output:"
  cat "$home/output.log"
  return 1
}

stop_program() {
  [ -n "$run_pid" ] || return 0
  kill "$run_pid" 2>/dev/null || true
  wait "$run_pid" 2>/dev/null || true
  run_pid=
}
