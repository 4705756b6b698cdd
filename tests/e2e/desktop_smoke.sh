#!/usr/bin/env bash
# Starts the real program on the sample data set in a window on the current X display,
# clicks through the logos into the main menu, checks a screenshot of the menu and
# leaves through the exit dialog. Exits 77 (skipped) when there is no display.
#   desktop_smoke.sh <program> <make_sample_data>
set -euo pipefail
program=$1
make_sample_data=$2

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "no X display: skipped"
  exit 77
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
"$make_sample_data" "$work/data" >/dev/null
mkdir -p "$work/appdata" "$work/runtime"
chmod 700 "$work/runtime"

# Leaks are the headless whole-program tests' business; here the display libraries' own would count.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
APPDATA="$work/appdata" XDG_RUNTIME_DIR="$work/runtime" SDL_AUDIODRIVER=dummy \
  "$program" "$work/data" > "$work/program.log" 2>&1 &
pid=$!

window=$(timeout 30 xdotool search --sync --name "Ashfern" | head -n 1)
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "$3"
}
# Logo 1 waits for the first measured second; each click then ends one logo.
sleep 2
for _ in 1 2 3 4; do click 512 384 0.5; done
sleep 2 # the menu fades in

import -window root "$work/menu.png"
brightness=$(/usr/bin/convert "$work/menu.png" -colorspace Gray -format "%[fx:mean]" info:)
echo "menu brightness: $brightness"
awk -v b="$brightness" 'BEGIN { exit !(b > 0.05) }' || { echo "the menu is black"; exit 1; }

click 535 726 1    # Exit
click 392 504 0    # Leave
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end through the exit dialog"
  cat "$work/program.log"
  exit 1
fi
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || { echo "the program ended with $status"; cat "$work/program.log"; exit 1; }
echo "the program showed its menu and ended cleanly"
