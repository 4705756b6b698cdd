#!/usr/bin/env bash
# Starts the real program on the sample data set in a window on the current X display and
# plays it with xdotool. Exits 77 (skipped) when there is no display.
#   desktop_smoke.sh menu <program> <make_sample_data>
#       clicks through the logos, checks a screenshot of the menu, leaves through the exit dialog
#   desktop_smoke.sh chapter <program> <make_sample_data>
#       names a new player, plays, skips the intro, checks a screenshot of the first location,
#       opens the options panel, sets the music and the system cursor, goes back, then closes the
#       program, which saves the game and the options
set -euo pipefail
scenario=$1
program=$2
make_sample_data=$3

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
# The mean grey level of the screen, 0 (black) to 1 (white).
brightness() {
  import -window root "$work/$1.png"
  /usr/bin/convert "$work/$1.png" -colorspace Gray -format "%[fx:mean]" info:
}
expect_picture() {
  local level
  level=$(brightness "$1")
  echo "$1 brightness: $level"
  awk -v b="$level" 'BEGIN { exit !(b > 0.05) }' || { echo "the $1 is black"; exit 1; }
}
# A click where the game's panels look: they test the mouse position of the frame before the click,
# so the mouse settles first.
panel_click() {
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 1
  xdotool click 1
  sleep "$3"
}
# The mean grey level of a rectangle (x y width height) of the window's picture in a screenshot.
region_brightness() {
  local X Y WINDOW WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  /usr/bin/convert "$work/$1.png" -crop "${4}x${5}+$((X + $2))+$((Y + $3))" -colorspace Gray -format "%[fx:mean]" info:
}
# A panel click at (x, y), then a wait (at most 30 seconds) until the rectangle (x y width height)
# of the picture changes its brightness. One click only: the check boxes toggle. The game draws its
# own cursor at the mouse, so the picture before the click is taken with the mouse in place.
panel_click_and_see() {
  local before after
  xdotool mousemove --window "$window" "$1" "$2"
  sleep 2
  import -window root "$work/before.png"
  before=$(region_brightness before "$3" "$4" "$5" "$6")
  xdotool click 1
  for _ in $(seq 1 100); do
    sleep 0.3
    import -window root "$work/after.png"
    after=$(region_brightness after "$3" "$4" "$5" "$6")
    if awk -v a="$after" -v b="$before" 'BEGIN { d = a - b; exit !(d > 0.05 || d < -0.05) }'; then
      echo "clicked at $1, $2: brightness $before to $after"
      return 0
    fi
  done
  return 1
}
expect_end() {
  # A slow machine may still be loading the chapter when asked to close.
  for _ in $(seq 1 600); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end"
    cat "$work/program.log"
    exit 1
  fi
  local status=0
  wait "$pid" || status=$?
  pid=""
  [ "$status" -eq 0 ] || { echo "the program ended with $status"; cat "$work/program.log"; exit 1; }
}

# Logo 1 waits for the first measured second; each click then ends one logo.
sleep 2
for _ in 1 2 3 4; do click 512 384 0.5; done
sleep 2 # the menu fades in
expect_picture menu

case "$scenario" in
  menu)
    click 535 726 1 # Exit
    click 392 504 0 # Leave
    expect_end
    echo "the program showed its menu and ended cleanly"
    ;;
  chapter)
    click 212 750 1 # the profile button
    click 352 504 1 # New
    xdotool type --delay 200 "Ann"
    sleep 0.5
    click 392 504 1 # Create
    click 672 504 1 # Close
    click 700 720 3 # Play: the intro video
    xdotool key Escape
    sleep 10 # the chapter loads and its first location fades in
    expect_picture location
    if cmp -s "$work/menu.png" "$work/location.png"; then
      echo "the menu is still showing"
      exit 1
    fi
    # The options panel covers (247, 199)-(777, 569) of the picture and is far brighter than the
    # hall under it. On a busy machine the chapter may still be loading: the button is clicked again
    # until the panel shows.
    scene=$(region_brightness location 247 199 530 370)
    shown=""
    for _ in $(seq 1 20); do
      import -window root "$work/before.png"
      before=$(region_brightness before 247 199 530 370)
      baseline=$(awk -v a="$before" -v b="$scene" 'BEGIN { print (a < b ? a : b) }')
      panel_click 964 748 0
      for _ in $(seq 1 5); do
        import -window root "$work/options.png"
        panel=$(region_brightness options 247 199 530 370)
        if awk -v p="$panel" -v s="$baseline" 'BEGIN { exit !(p > s + 0.1) }'; then
          shown=1
          break 2
        fi
        sleep 0.3
      done
    done
    [ -n "$shown" ] || { echo "the options panel did not appear"; exit 1; }
    echo "options panel brightness: $panel over $baseline"
    panel_click 521 340 0.5 # music step 3, twice: a click the busy game missed does no harm
    panel_click 521 340 0.5
    panel_click_and_see 536 456 521 441 30 30 || { echo "the system-cursor box did not change"; exit 1; }
    panel_click_and_see 392 504 247 199 530 370 || { echo "Back did not close the panel"; exit 1; }
    kill -TERM "$pid" # a close of the window: the game is saved
    expect_end
    profile="$work/appdata/Ashfern/Sample data/profile_02.txt"
    grep -q "<nm>Ann<ns>0<nl>0" "$profile" || { echo "the game was not saved: $(cat "$profile")"; exit 1; }
    settings="$work/appdata/Ashfern/Sample data/ini_f.txt"
    grep -q "<ms1>3<" "$settings" && grep -q "<sc1>1<" "$settings" ||
      { echo "the options were not kept: $(cat "$settings")"; exit 1; }
    echo "the program showed the first location and its options panel, and saved the game and the options on closing"
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
