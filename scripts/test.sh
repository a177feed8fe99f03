#!/usr/bin/env bash
# SPDX-FileCopyrightText: RO Dezizoviz Izuvaded contributors
# SPDX-License-Identifier: MIT

# Installs what is missing, builds everything and runs every test with CTest, twice:
# in the normal build (build/) and in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer and warnings as errors (build-asan/), where any
# sanitizer report fails the test that caused it. Then the print job's tests, whose job runs
# in a thread of its own, once more with ThreadSanitizer (build-tsan/, only the job's
# own test target, to keep the run short). The build trees are reused.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh" test

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

"$here/scripts/build.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
"$here/scripts/build.sh" "$here/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
  -DRDZ_SANITIZE=address,undefined -DRDZ_WARNINGS_AS_ERRORS=ON

# The two runs go one after the other; each starts a private print spooler of its own
# (tests/output/private-cups.sh), as the user who runs the tests.
status=0
# CTest shows the output of failed tests only: the cases that passing tests skipped
# are listed after each run, each with its reason.
skipped_cases() {
  grep -h "^SKIP   :" "$1"/Testing/Temporary/LastTest*.log 2>/dev/null || echo "(none)"
}
echo "=== tests: normal build"
ctest --test-dir "$here/build" --no-tests=error --output-on-failure --parallel "$jobs" || status=1
echo "=== skipped cases: normal build"
skipped_cases "$here/build"

echo "=== tests: sanitizer build"
# Children of the tests (the real program beside them) inherit these settings.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0
ctest --test-dir "$here/build-asan" --no-tests=error --output-on-failure --parallel "$jobs" || status=1
echo "=== skipped cases: sanitizer build"
skipped_cases "$here/build-asan"

echo "=== tests: thread sanitizer build of the print tests"
# The job's own tests; see tests/sanitizers/tsan.supp for why tst_print is left out.
print_tests=(tst_printjob)
tsan=$here/build-tsan
if [ ! -f "$tsan/CMakeCache.txt" ]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  cmake -S "$here" -B "$tsan" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=ON -DRDZ_SANITIZE=thread -DRDZ_WARNINGS_AS_ERRORS=ON
fi
cmake --build "$tsan" --parallel "$jobs" --target "${print_tests[@]}"
# die_after_fork=0: QProcess forks while Qt runs threads, and the child only execs.
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$here/tests/sanitizers/tsan.supp \
  ctest --test-dir "$tsan" --no-tests=error --output-on-failure \
  -R "^($(IFS='|'; echo "${print_tests[*]}"))\$" || status=1
echo "=== skipped cases: thread sanitizer build"
skipped_cases "$tsan"

exit $status
