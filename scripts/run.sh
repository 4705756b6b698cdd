#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
#   bash scripts/run.sh               runs on the sample data set, made once in build/sample-data/
#   bash scripts/run.sh <folder>      runs on the game files in <folder> (its data/, textures/,
#                                     sound/ and logo/)
set -euo pipefail

data_folder=""
if [ $# -gt 0 ]; then
  # The program finds data/ without regard to case (DATA/, Data/), and so does this check.
  if [ -z "$(find -L "$1" -mindepth 1 -maxdepth 1 -type d -iname data -print -quit 2>/dev/null)" ]; then
    echo "$1 holds no data/ folder: give the folder that holds the game's data/, textures/, sound/ and logo/." >&2
    exit 1
  fi
  data_folder=$(cd "$1" && pwd)
fi

cd "$(dirname "$0")/.."

bash scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Only the game program and the sample-data tool: the tests and benchmarks are the test command's.
cmake --build build --target play

program=""
for candidate in build/ashfern build/shell/ashfern; do
  if [ -x "$candidate" ]; then
    program=$candidate
  fi
done
if [ -z "$program" ]; then
  echo "The game program is not part of this build yet." >&2
  exit 1
fi

if [ -z "$data_folder" ]; then
  data_folder=$PWD/build/sample-data
  # The stamp is written last, so that an interrupted run makes the set anew.
  if [ ! -e "$data_folder/.made" ]; then
    rm -rf "$data_folder"
    build/tools/make_sample_data "$data_folder"
    touch "$data_folder/.made"
  fi
fi

exec "$program" "$data_folder"
