#!/usr/bin/env bash
# run_test.sh runs a test once more only when the leak checker's tracer crashed at the exit of a run
# in which every test passed; any other failure keeps its status and its output, and runs once.
set -euo pipefail
runner=$(dirname "$0")/run_test.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

passed='[  PASSED  ] 1 test.'
# Outputs are one line each, their line breaks written \n.
tracer='Tracer caught signal 11: addr=0x11f0 pc=0x7f0000001234 sp=0x7f0000005678\n'
tracer+='==1==LeakSanitizer has encountered a fatal error.'
leak='==1==ERROR: LeakSanitizer: detected memory leaks\n'
leak+='SUMMARY: AddressSanitizer: 64 byte(s) leaked in 1 allocation(s).'

# A stand-in test program: each run prints the next of its outputs and exits with its status.
stand_in() {
  local name=$1
  shift
  printf '%s\n' "$@" > "$work/$name.runs"
  cat > "$work/$name" <<STAND_IN
#!/usr/bin/env bash
count=\$(cat "$work/$name.count" 2>/dev/null || echo 0)
echo \$((count + 1)) > "$work/$name.count"
run=\$(sed -n "\$((count + 1))p" "$work/$name.runs")
printf '%b\n' "\${run#*:}"
exit "\${run%%:*}"
STAND_IN
  chmod +x "$work/$name"
}

# name | expected status | expected runs | the runs, each "status:output"
failures=0
check() {
  local name=$1 status=$2 runs=$3
  shift 3
  stand_in "$name" "$@"
  local actual=0
  "$runner" "$work/$name" --gtest_filter=A.B > "$work/$name.out" 2>&1 || actual=$?
  local count
  count=$(cat "$work/$name.count")
  if [ "$actual" != "$status" ] || [ "$count" != "$runs" ]; then
    echo "FAIL $name: status $actual (expected $status), $count runs (expected $runs)"
    failures=$((failures + 1))
  fi
}

check passes 0 1 "0:$passed"
check tracer_then_passes 0 2 "1:$passed\n$tracer" "0:$passed"
check tracer_twice 1 2 "1:$passed\n$tracer" "1:$passed\n$tracer"
check tracer_with_leak 1 1 "1:$passed\n$leak\n$tracer"
check tracer_after_failed_test 1 1 "1:[  FAILED  ] A.B\n$passed\n$tracer"
check tracer_before_tests_ended 1 1 "1:$tracer"
check leak_alone 1 1 "1:$passed\n$leak"
check undefined_behaviour 1 1 "1:x.cpp:1: runtime error: signed overflow\n$passed\n$tracer"
grep -q 'detected memory leaks' "$work/tracer_with_leak.out" || {
  echo "FAIL the leak report is not shown"
  failures=$((failures + 1))
}
[ "$failures" -eq 0 ]
