#!/usr/bin/env bash
# The run command on a stand-in copy of the repository, with stand-ins for cmake, the package
# installer and the game program (which says what folder it was started on): it builds only the
# game's own target, and it finds the game's data/ folder whatever its case.
#   run_script_test.sh <the run command>
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/repo/scripts" "$work/repo/build/shell" "$work/bin"
cp "$1" "$work/repo/scripts/run.sh"
echo "true" > "$work/repo/scripts/install-packages.sh"
printf '#!/bin/sh\necho "$*" >> "%s/cmake.log"\n' "$work" > "$work/bin/cmake"
printf '#!/bin/sh\necho "game on $1"\n' > "$work/repo/build/shell/ashfern"
chmod +x "$work/bin/cmake" "$work/repo/build/shell/ashfern"

fail() {
  echo "$1"
  exit 1
}

run() {
  PATH="$work/bin:$PATH" bash "$work/repo/scripts/run.sh" "$@"
}

for name in data DATA Data; do
  rm -rf "$work/game"
  mkdir -p "$work/game/$name"
  started=$(run "$work/game") || fail "a folder with $name/ was refused"
  [ "$started" = "game on $work/game" ] || fail "a folder with $name/ started: $started"
done
grep -qx -- "--build build --target play" "$work/cmake.log" || fail "the build was not of the game alone: $(cat "$work/cmake.log")"
! grep -vx -e "--build build --target play" -e "-S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo" "$work/cmake.log" ||
  fail "cmake was asked for more"

rm "$work/cmake.log"
mkdir -p "$work/without/textures"
touch "$work/without/data"
for folder in "$work/without" "$work/no such folder"; do
  ! run "$folder" > /dev/null 2> "$work/error.txt" || fail "$folder was taken"
  grep -q "holds no data/ folder" "$work/error.txt" || fail "the refusal does not say why: $(cat "$work/error.txt")"
done
[ ! -e "$work/cmake.log" ] || fail "a refused folder was built for"
echo "the run command built the game's target and found data/ whatever its case"
