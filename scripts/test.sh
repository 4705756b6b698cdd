#!/usr/bin/env bash
# Installs what is missing, builds the tests with AddressSanitizer and
# UndefinedBehaviorSanitizer, runs the fuzz targets for a minute each and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DASHFERN_SANITIZE=ON -DASHFERN_BENCH=OFF
cmake --build build-test
# The libFuzzer targets, built with clang, run for a minute each from a copy of their seed corpus.
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DASHFERN_FUZZ=ON -DASHFERN_DESKTOP=OFF -DASHFERN_BENCH=OFF
cmake --build build-fuzz --target fuzz_location_data fuzz_cut_scene_texts fuzz_sub_scene_texts
for target in location_data cut_scene_texts sub_scene_texts; do
  corpus="$(mktemp -d)"
  cp fuzz/corpus/"$target"/* "$corpus"/
  if ! build-fuzz/fuzz/fuzz_"$target" -max_total_time=60 "$corpus" > build-fuzz/fuzz_"$target".log 2>&1; then
    tail -n 60 build-fuzz/fuzz_"$target".log
    exit 1
  fi
  tail -n 1 build-fuzz/fuzz_"$target".log
  rm -rf "$corpus"
done

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/desktop/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy
# The desktop engine's tests open real windows: they run on a virtual display,
# which must not reset (and refuse connections) whenever its last client leaves.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build-test --output-on-failure -j "$(nproc)"
