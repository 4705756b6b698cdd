#!/usr/bin/env bash
# Starts the real program in a window on the current X display and plays it with xdotool. Every step
# waits for what it needs (the window, a line of the program's log, a file the program writes, a
# changed screenshot) with a generous deadline, so that a busy machine only makes it slower; when a
# deadline passes, the program's output and log are printed. Exits 77 (skipped) without a display.
#   desktop_smoke.sh menu <program> <make_sample_data>
#       waits for the menu, checks a screenshot of it, leaves through the exit dialog
#   desktop_smoke.sh chapter <program> <make_sample_data>
#       names a new player, plays, skips the intro, checks a screenshot of the first location and
#       that its overlays move, then closes the program, which saves the game
#   desktop_smoke.sh missing <program> <make_sample_data>
#       starts on a folder without the game's files, with and without a display: the program names
#       what is missing, ends with status 1 and makes no file
set -euo pipefail
scenario=$1
program=$2
make_sample_data=$3

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "no X display: skipped"
  exit 77
fi

deadline=120 # seconds for any one step
work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/appdata" "$work/runtime" "$work/state"
chmod 700 "$work/runtime"
log="$work/state/Ashfern/Brumholt 2: Ashfern.log"

start_program() {
  # Leaks are the headless whole-program tests' business; here the display libraries' own would count.
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  APPDATA="$work/appdata" XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" SDL_AUDIODRIVER=dummy \
    "$program" "$@" > "$work/program.log" 2>&1 &
  pid=$!
}

fail() {
  echo "$1"
  echo "---- the program's output"
  cat "$work/program.log"
  echo "---- the program's log"
  cat "$log" 2>/dev/null || echo "(no log)"
  exit 1
}

# wait_for <what is awaited> <command...>: runs the command until it succeeds.
wait_for() {
  local what=$1
  shift
  local end=$((SECONDS + deadline))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "waited ${deadline} s in vain for $what"
    sleep 0.2
  done
}

# The screen the program's log names last ("Screen: menu" and the like).
screen_is() {
  [ -f "$log" ] && [ "$(grep '^Screen: ' "$log" | tail -n 1)" = "Screen: $1" ]
}

wait_for_screen() {
  wait_for "the screen \"$1\" (the last was \"$(grep '^Screen: ' "$log" 2>/dev/null | tail -n 1)\")" screen_is "$1"
}

click() {
  xdotool mousemove --sync "$1" "$2" click 1
}

# The mean grey level of the screen, 0 (black) to 1 (white), of a screenshot saved as <name>.png.
brightness() {
  import -window root "$work/$1.png"
  /usr/bin/convert "$work/$1.png" -colorspace Gray -format "%[fx:mean]" info:
}

# A screenshot, saved as <name>.png, that is not black (and differs from the one named second).
shows_picture() {
  local level
  level=$(brightness "$1")
  awk -v b="$level" 'BEGIN { exit !(b > 0.05) }' || return 1
  [ $# -lt 2 ] || ! cmp -s "$work/$1.png" "$work/$2.png"
}

# The window of a warning box (drawn by a helper process, so that only the window tree knows it).
warning_box() {
  xwininfo -root -tree | awk '/"Warning!"/ { print $1; found = 1; exit } END { exit !found }'
}

program_ended() {
  ! kill -0 "$pid" 2>/dev/null
}

expect_end() {
  wait_for "the program to end" program_ended
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq "$1" ] || fail "the program ended with $status, not $1"
}

if [ "$scenario" = missing ]; then
  mkdir "$work/empty"
  # Without a display the message goes to standard error only.
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY APPDATA="$work/appdata" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_STATE_HOME="$work/state" SDL_AUDIODRIVER=dummy "$program" "$work/no such folder" > "$work/program.log" 2>&1 ||
    status=$?
  [ "$status" -eq 1 ] || fail "without a display the program ended with $status, not 1"
  grep -q "no such folder does not exist" "$work/program.log" || fail "the missing folder is not named"
  # With a display a warning box names the folder; closing it ends the program.
  start_program "$work/empty"
  wait_for "the warning box" warning_box > /dev/null
  grep -q "$work/empty holds no data/ folder" "$work/program.log" || fail "the empty folder is not named"
  xdotool key --window "$(warning_box)" Return 2> /dev/null
  expect_end 1
  made=$(find "$work/appdata" "$work/state" -mindepth 1)
  [ -z "$made" ] || fail "files were made: $made"
  echo "the program named the missing game files and made nothing"
  exit 0
fi

"$make_sample_data" "$work/data" >/dev/null
start_program "$work/data"
wait_for "the window" xdotool search --name "^Brumholt 2: Ashfern" > /dev/null
# The logos end on their own; the menu has faded in when the log names it.
wait_for_screen menu
shows_picture menu || fail "the menu is black"

case "$scenario" in
  menu)
    click 535 726 # Exit
    wait_for_screen "exit dialog"
    click 392 504 # Leave
    expect_end 0
    echo "the program showed its menu and ended cleanly"
    ;;
  chapter)
    click 212 750 # the profile button
    wait_for_screen "profile list"
    click 352 504 # New
    wait_for_screen "name entry, 0 letters typed"
    xdotool type --delay 100 "Ann"
    wait_for_screen "name entry, 3 letters typed"
    click 392 504 # Create
    profile="$work/appdata/Ashfern/Sample data/profile_02.txt"
    wait_for "the new profile" grep -q "<nm>Ann<ns>0<nw>1" "$profile"
    wait_for_screen "profile list"
    click 672 504 # Close
    wait_for_screen menu
    click 700 720 # Play: the intro video
    wait_for_screen video
    xdotool key Escape
    wait_for_screen "chapter 1"
    # The first location fades in from black.
    wait_for "the first location" shows_picture location menu
    # The hall's hanging things sway and its lamps blink: a picture of that part of the screen changes.
    part() {
      import -window root "$work/part.png"
      /usr/bin/convert "$work/part.png" -crop 420x320+100+0 +repage "rgb:$work/$1.rgb"
    }
    part_moved() {
      part later
      ! cmp -s "$work/first.rgb" "$work/later.rgb"
    }
    part first
    wait_for "something to move in the first location" part_moved
    kill -TERM "$pid" # a close of the window: the game is saved
    expect_end 0
    grep -q "<nm>Ann<ns>0<nl>0" "$profile" || fail "the game was not saved: $(cat "$profile")"
    echo "the program showed the first location, its moving overlays, and saved the game on closing"
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
