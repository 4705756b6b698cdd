#!/usr/bin/env bash
# Installs what is missing, checks the formatting of every source file, builds the tests with
# AddressSanitizer and UndefinedBehaviorSanitizer, runs every fuzz target for 30 s (side by side,
# one per core) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-packages.sh

# Every C++ file as clang-format writes it.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# -O1, as the sanitizers advise: their reports stay exact and the tests run faster than at -O0.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DASHFERN_SANITIZE=ON \
  -DASHFERN_BENCH=OFF
cmake --build build-test

# The fuzz targets (fuzz/targets.txt), built with clang, are seeded from fuzz/corpus/<target>/ and
# from files of the sample data set, which is made once while they build.
sample_data=$PWD/build-fuzz/sample-data
if [ ! -e "$sample_data/.made" ]; then
  rm -rf "$sample_data"
  mkdir -p build-fuzz
  (build-test/tools/make_sample_data "$sample_data" > build-fuzz/sample-data.log 2>&1 && touch "$sample_data/.made") &
  sample_maker=$!
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DASHFERN_FUZZ=ON -DASHFERN_DESKTOP=OFF -DASHFERN_BENCH=OFF
cmake --build build-fuzz --target fuzz_targets
if [ -n "${sample_maker:-}" ] && ! wait "$sample_maker"; then
  cat build-fuzz/sample-data.log
  exit 1
fi
bash scripts/fuzz.sh 30

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/desktop/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy
# The desktop engine's tests open real windows: they run on a virtual display,
# which must not reset (and refuse connections) whenever its last client leaves.
xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build-test --output-on-failure -j "$(nproc)"
