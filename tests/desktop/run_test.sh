#!/usr/bin/env bash
# Runs one desktop test as ctest gives it (the test program and its arguments). The leak checker's
# thread-stopping step can itself crash as the process exits ("Tracer caught signal", then
# "LeakSanitizer has encountered a fatal error"), a fault of the sanitizer seen with the software
# OpenGL driver on busy cores. A run that failed with that message alone runs once more: only when
# every test passed, and nothing reports a leak, an error of the sanitizers or a failed test.
set -uo pipefail

case " $* " in
*" --gtest_list_tests "*) exec "$@" ;;
esac

log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

tracer_fault_alone() {
  grep -q 'Tracer caught signal' "$log" &&
    grep -q 'LeakSanitizer has encountered a fatal error' "$log" &&
    grep -q '^\[  PASSED  \]' "$log" &&
    ! grep -q -e '^\[  FAILED  \]' -e 'ERROR: LeakSanitizer' -e 'ERROR: AddressSanitizer' \
      -e 'runtime error:' -e 'SUMMARY: ' "$log"
}

if [ "$status" -ne 0 ] && tracer_fault_alone; then
  echo "The leak checker's tracer crashed at exit after the test passed; running the test once more."
  "$@"
  status=$?
fi
exit "$status"
