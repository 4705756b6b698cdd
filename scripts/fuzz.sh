#!/usr/bin/env bash
# Runs the fuzz targets built in build-fuzz/ side by side, one per core, each for the given seconds
# from a copy of its seeds (fuzz/corpus/<target>/ and the files of the sample data set in
# build-fuzz/sample-data/ that fuzz/targets.txt names). A crash, a leak, a timeout or a failed
# check fails the run and prints the end of the target's log and the input that reproduces it.
#   bash scripts/fuzz.sh [seconds] [target...]     30 s, every target of fuzz/targets.txt by default
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-30}
[ $# -gt 0 ] && shift
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets < <(awk '/^[a-z]/ { print $1 }' fuzz/targets.txt)
fi

export ASHFERN_SAMPLE_DATA=$PWD/build-fuzz/sample-data
results=$PWD/build-fuzz/results
rm -rf "$results"
mkdir -p "$results"
# The files the readers are handed lie in memory where that can be had.
scratch=/dev/shm
[ -d "$scratch" ] && [ -w "$scratch" ] || scratch=$PWD/build-fuzz

run_target() {
  local target=$1 work pattern file
  work=$(mktemp -d "$scratch/ashfern-fuzz-$target.XXXXXX")
  mkdir "$work/corpus" "$work/tmp"
  if [ -d "fuzz/corpus/$target" ]; then cp fuzz/corpus/"$target"/* "$work/corpus/"; fi
  for pattern in $(awk -v t="$target" '$1 == t { for (i = 2; i <= NF; i++) print $i }' fuzz/targets.txt); do
    for file in "$ASHFERN_SAMPLE_DATA"/$pattern; do
      if [ -f "$file" ]; then cp "$file" "$work/corpus/"; fi
    done
  done
  if TMPDIR=$work/tmp build-fuzz/fuzz/fuzz_"$target" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=1024 \
    -artifact_prefix="$results/$target-" "$work/corpus" > "$results/$target.log" 2>&1; then
    touch "$results/$target.passed"
  fi
  rm -rf "$work"
}
export -f run_target
export seconds results scratch
printf '%s\n' "${targets[@]}" | xargs -P "$(nproc)" -I{} bash -c 'run_target {}'

failed=0
for target in "${targets[@]}"; do
  if [ -e "$results/$target.passed" ]; then
    echo "fuzz_$target: $(grep -E '^Done' "$results/$target.log" | tail -n 1)"
    continue
  fi
  failed=1
  echo "fuzz_$target FAILED. The end of its log ($results/$target.log):"
  tail -n 40 "$results/$target.log"
  for artifact in "$results/$target"-*; do
    [ -e "$artifact" ] || continue
    echo "Reproducer: $artifact"
    echo "  run it again with: ASHFERN_SAMPLE_DATA=$ASHFERN_SAMPLE_DATA build-fuzz/fuzz/fuzz_$target $artifact"
    head -c 256 "$artifact" | od -A d -c | head -n 16
  done
done
exit "$failed"
