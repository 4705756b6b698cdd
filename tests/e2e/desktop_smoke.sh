#!/usr/bin/env bash
# Starts the real program in a window on the current X display and plays it with xdotool. Every step
# waits for what it needs (the window, a line of the program's log, a file the program writes, a
# changed screenshot) with a generous deadline, so that a busy machine only makes it slower; when a
# deadline passes, the program's output and log are printed. Exits 77 (skipped) without a display.
#   desktop_smoke.sh menu <program> <make_sample_data>
#       waits for the menu, checks a screenshot of it, leaves through the exit dialog
#   desktop_smoke.sh chapter <program> <make_sample_data>
#       names a new player, plays, skips the intro, checks a screenshot of the first location and
#       that its overlays move, opens the options panel, sets the music and the system cursor, goes
#       back, then closes the program, which saves the game and the options
#   desktop_smoke.sh mini-game <program> <make_sample_data>
#       goes on with a game saved in the first location of chapter 1, opens a mini-game through its
#       hotspot, checks a screenshot of it, waits for its skip button and uses it, takes the reward and
#       checks that the location shows again
#   desktop_smoke.sh missing <program> <make_sample_data>
#       starts on a folder without the game's files, with and without a display: the program names
#       what is missing in a box that fits the screen, ends with status 1 and makes no file but its
#       log, which names what was missing
#   desktop_smoke.sh display-lost <program> <make_sample_data>
#       starts without a display and on a display where no X server answers: the program says why in
#       one line on standard error and in its log and ends with status 1; then starts on an X display
#       of its own, sends it the broken-pipe signal a write to a lost display raises and takes the
#       display away under the menu: the program ends with status 1 instead of running on without it
#       or being killed by the signal
#   desktop_smoke.sh exit-save-lost <program> <make_sample_data>
#       makes the settings file unwritable once the menu shows and leaves through the exit dialog:
#       exactly one box, the exit's, names the settings file, and the program ends with status 1
#   desktop_smoke.sh stop-signal <program> <make_sample_data>
#       makes the settings file unwritable once the menu shows and sends the program SIGTERM: it
#       ends by itself with status 1, naming the file on standard error and in its log, with no box;
#       then, started again, with the exit's box showing, a first SIGTERM leaves it be and a second
#       ends the program at once, box and all
# -E: a command that fails inside a function also reaches the trap below.
set -Eeuo pipefail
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
own_display=""
settings="$work/appdata/Ashfern/Sample data/ini_f.txt"
settings_locked=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$own_display" ] && kill "$own_display" 2>/dev/null; unlock_settings; rm -rf "$work"' EXIT
mkdir -p "$work/appdata" "$work/runtime" "$work/state"
chmod 700 "$work/runtime"
log="$work/state/Ashfern/Brumholt 2: Ashfern.log"

# The settings file can still be read but no longer saved: root, whom file modes do not stop, gets
# an immutable file; anyone else a read-only folder round it.
lock_settings() {
  if [ "$(id -u)" -eq 0 ]; then
    chattr +i "$settings" 2> /dev/null || { echo "no immutable files on this file system: skipped"; exit 77; }
  else
    chmod 555 "$(dirname "$settings")"
  fi
  settings_locked=1
}

unlock_settings() {
  [ -n "$settings_locked" ] || return 0
  if [ "$(id -u)" -eq 0 ]; then chattr -i "$settings"; else chmod 755 "$(dirname "$settings")"; fi
  settings_locked=""
}

start_program() {
  # Leaks are the headless whole-program tests' business; here the display libraries' own would count.
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  APPDATA="$work/appdata" XDG_RUNTIME_DIR="$work/runtime" XDG_STATE_HOME="$work/state" SDL_AUDIODRIVER=dummy \
    "$program" "$@" > "$work/program.log" 2>&1 &
  pid=$!
}

# On standard error: a step may send its standard output away (wait_for ... > /dev/null).
fail() {
  {
    echo "$1"
    echo "---- the program's output"
    cat "$work/program.log" 2>/dev/null || true
    echo "---- the program's log"
    cat "$log" 2>/dev/null || echo "(no log)"
  } >&2
  exit 1
}

# A command that fails outside the checks ends the script: it is named, with what the program wrote.
trap 'fail "line $LINENO: \"$BASH_COMMAND\" ended with status $?"' ERR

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
  wait_for "the screen \"$1\" (the last was \"$({ grep '^Screen: ' "$log" 2>/dev/null || true; } | tail -n 1)\")" screen_is "$1"
}

# The lines the program's log has written about the game's scene ("Scene: location 1, exploration",
# "Scene: sub-scene 1, help page" and the like), from the first on or after the first <count>.
scenes() {
  grep '^Scene: ' "$log" 2>/dev/null | tail -n +$((${1:-0} + 1))
}

scene_is() {
  [ "$(scenes | tail -n 1)" = "Scene: $1" ]
}

wait_for_scene() {
  wait_for "the scene \"$1\" (the last was \"$(scenes | tail -n 1)\")" scene_is "$1"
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

warning_boxes() {
  xwininfo -root -tree | grep -c '"Warning!"' || true
}

no_warning_box() {
  ! warning_box > /dev/null
}

# Exit, then Leave in the exit dialog; the settings file cannot be saved: the exit's box shows.
leave_to_the_exit_box() {
  click 535 726 # Exit
  wait_for_screen "exit dialog"
  click 392 504 # Leave
  wait_for "the warning box" warning_box > /dev/null
}

program_ended() {
  ! kill -0 "$pid" 2>/dev/null
}

# The mean grey level of a rectangle (x y width height) of the picture, from a new screenshot <name>.png.
region_brightness() {
  import -window root "$work/$1.png"
  /usr/bin/convert "$work/$1.png" -crop "${4}x${5}+$2+$3" +repage -colorspace Gray -format "%[fx:mean]" info:
}

# Whether the rectangle (x y width height) is brighter, or darker, than the level by more than 0.05.
region_changed() {
  local now
  now=$(region_brightness now "$2" "$3" "$4" "$5")
  awk -v a="$now" -v b="$1" 'BEGIN { d = a - b; exit !(d > 0.05 || d < -0.05) }'
}

# Whether the rectangle looks as it did in the last call (its level is kept in $work/level).
region_still() {
  local now last
  now=$(region_brightness now "$1" "$2" "$3" "$4")
  last=$(cat "$work/level" 2>/dev/null || echo -1)
  echo "$now" > "$work/level"
  awk -v a="$now" -v b="$last" 'BEGIN { d = a - b; exit !(d < 0.005 && d > -0.005) }'
}

# click_until <command...>: clicks where the pointer is until the command succeeds. A click the busy
# game did not take changes nothing and is made again; one that it took shows within the 20 s polled
# after each click. Fails after six clicks.
click_until() {
  for _ in 1 2 3 4 5 6; do
    xdotool click 1
    for _ in $(seq 1 100); do
      "$@" && return 0
      sleep 0.2
    done
  done
  return 1
}

# click_until_changed <x> <y> <rectangle x y width height>: moves the pointer to the point and waits
# until the game has drawn its cursor there (the rectangle stops changing), then clicks until the
# rectangle changes its brightness.
click_until_changed() {
  local before
  xdotool mousemove --sync "$1" "$2"
  rm -f "$work/level"
  wait_for "the picture at $1, $2 to settle" region_still "$3" "$4" "$5" "$6"
  before=$(cat "$work/level")
  click_until region_changed "$before" "$3" "$4" "$5" "$6" ||
    fail "a click at $1, $2 changed nothing in $5 x $6 at $3, $4"
}

# Whether a scene logged after the first <count> is the one named.
scene_since() {
  scenes "$1" | grep -qx "Scene: $2"
}

# click_until_scene <x> <y> <scene>: clicks at the point until the log names the scene (at once or
# after some other). The press itself tells the game where it is.
click_until_scene() {
  xdotool mousemove --sync "$1" "$2"
  click_until scene_since "$(scenes | wc -l)" "$3" ||
    fail "a click at $1, $2 did not lead to the scene \"$3\" (the last was \"$(scenes | tail -n 1)\")"
}

# How far the screenshot <name>.png is from <other>.png, in the rectangle (a geometry such as
# 120x240+790+400) or as a whole: the root mean square of the difference, 0 to 1.
picture_distance() {
  local geometry=${3:-1024x768+0+0}
  /usr/bin/convert "$work/$1.png" -crop "$geometry" +repage "$work/first_part.png"
  /usr/bin/convert "$work/$2.png" -crop "$geometry" +repage "$work/second_part.png"
  /usr/bin/compare -metric RMSE "$work/first_part.png" "$work/second_part.png" null: 2>&1 |
    sed -n 's/.*(\(.*\)).*/\1/p'
}

# Whether the distance of the screenshots (as picture_distance takes them) is above the level.
distance_above() {
  awk -v d="$(picture_distance "$2" "$3" "${4:-}")" -v level="$1" 'BEGIN { exit !(d > level) }'
}

# A new screenshot <name>.png that is not black and differs from <other>.png by more than a tenth.
differs_from() {
  shows_picture "$1" "$2" && distance_above 0.1 "$1" "$2"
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
  grep -qx "$work/no such folder" "$work/program.log" && grep -qx "does not exist." "$work/program.log" ||
    fail "the missing folder is not named"
  grep -q "^Warning: The game cannot start: the folder $work/no such folder does not exist\." "$log" ||
    fail "the log does not name the missing folder"
  # With a display a warning box names the folder, on a line of its own, and every file it lacks, in
  # lines that fit the screen; closing it ends the program.
  mkdir -p "$work/empty/data"
  start_program "$work/empty"
  wait_for "the warning box" warning_box > /dev/null
  grep -qx "$work/empty" "$work/program.log" || fail "the empty folder is not named on a line of its own"
  grep -q "data/en_font.png (missing)" "$work/program.log" || fail "the last missing file is not named"
  box_width=$(xwininfo -id "$(warning_box)" | awk '/Width:/ { print $2 }')
  [ "$box_width" -le 1024 ] || fail "the warning box is $box_width pixels wide"
  xdotool key --window "$(warning_box)" Return 2> /dev/null
  expect_end 1
  grep -q "^Warning: .* data/en_font.png (missing)\." "$log" || fail "the log does not name the last missing file"
  made=$(find "$work/appdata" "$work/state" -mindepth 1 ! -path "$work/state/Ashfern" ! -path "$log")
  [ -z "$made" ] || fail "files were made: $made"
  echo "the program named the missing game files, in a box and in its log, and made no other file"
  exit 0
fi

# no_window <reason> <env arguments...>: starts the program with the environment changed as the
# arguments of env say; its window cannot open, and it says why, in its log and in one line on
# standard error, and ends with status 1.
no_window() {
  local reason=$1
  shift
  local status=0
  env "$@" ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" APPDATA="$work/appdata" XDG_RUNTIME_DIR="$work/runtime" \
    XDG_STATE_HOME="$work/state" SDL_AUDIODRIVER=dummy "$program" "$work/data" > "$work/program.log" 2>&1 ||
    status=$?
  [ "$status" -eq 1 ] || fail "with $* the program ended with $status, not 1"
  [ "$(cat "$work/program.log")" = "Warning!: Cannot open the game window: $reason" ] ||
    fail "with $* the program did not say \"$reason\" in one line"
  grep -qx "System_Initiate: $reason" "$log" || fail "with $* the log does not say \"$reason\""
}

# A display number at which no X server runs.
free_display() {
  local number=500
  while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do
    number=$((number + 1))
  done
  echo ":$number"
}

"$make_sample_data" "$work/data" >/dev/null
if [ "$scenario" = display-lost ]; then
  no_window "no display (DISPLAY is not set)" -u DISPLAY -u WAYLAND_DISPLAY
  no_server=$(free_display)
  no_window "cannot connect to display $no_server" -u WAYLAND_DISPLAY DISPLAY="$no_server"
  Xvfb -displayfd 3 -screen 0 1024x768x24 3> "$work/display" 2> /dev/null &
  own_display=$!
  wait_for "a display of its own" test -s "$work/display"
  export DISPLAY=":$(cat "$work/display")"
fi
if [ "$scenario" = mini-game ]; then
  # A game saved in the hall, the first location of chapter 1, while the player explores it: the
  # cupboard has been opened, so the trapdoor's mini-game waits.
  mkdir -p "$work/appdata/Ashfern/Sample data"
  echo "<nm>Ann<ns>0<nl>0<il0>5<l0m0>10<l0o0>010<end>" > "$work/appdata/Ashfern/Sample data/profile_01.txt"
fi
start_program "$work/data"
wait_for "the window" xdotool search --name "^Brumholt 2: Ashfern" > /dev/null
# The logos end on their own; the menu has faded in when the log names it.
wait_for_screen menu
shows_picture menu || fail "the menu is black"

case "$scenario" in
  display-lost)
    # A write to a display whose server has gone raises a broken pipe; it must not end the program,
    # which ends with status 1 once it notices the display has gone.
    kill -PIPE "$pid"
    kill "$own_display"
    own_display=""
    expect_end 1
    echo "the program told why its window could not open without a display or its server, and ended when its display went away"
    ;;
  exit-save-lost)
    lock_settings
    leave_to_the_exit_box
    [ "$(warning_boxes)" -eq 1 ] || fail "$(warning_boxes) warning boxes show"
    grep -q "^Warning!: The game is ending, but it could not save everything\." "$work/program.log" ||
      fail "the box is not the exit's"
    [ "$(grep -c "ini_f.txt" "$work/program.log")" -eq 1 ] || fail "the settings file is not named once"
    ! grep -q "Play goes on" "$work/program.log" || fail "a box says that play goes on"
    grep -q "^Warning: The game is ending, .* Your settings could not be saved in $settings (" "$log" ||
      fail "the log does not name the settings file"
    xdotool key --window "$(warning_box)" Return 2> /dev/null
    expect_end 1
    echo "leaving with settings that cannot be saved showed one box, the exit's, and ended with status 1"
    ;;
  stop-signal)
    lock_settings
    kill -TERM "$pid"
    expect_end 1
    no_warning_box || fail "a warning box waits after the program ended"
    grep -q "^Warning!: The game is ending, .* Your settings could not be saved in $settings (" "$work/program.log" ||
      fail "standard error does not name the settings file in one line"
    grep -q "^Warning: The game is ending, .* Your settings could not be saved in $settings (" "$log" ||
      fail "the log does not name the settings file"
    # A box that waits for a click: the first signal leaves it be, the second ends the program at once.
    rm "$log"
    start_program "$work/data"
    wait_for_screen menu
    leave_to_the_exit_box
    kill -TERM "$pid"
    wait_for "the first signal to be noted" grep -q "^Stop signal: the game saves and ends" "$work/program.log"
    kill -0 "$pid" 2> /dev/null || fail "the first signal ended the program while its box showed"
    kill -TERM "$pid"
    expect_end 143
    wait_for "the box to go with the program" no_warning_box
    echo "a stop by signal saved what it could, told what it could not without a box and ended with status 1; a second signal ended a program whose box showed"
    ;;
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
    # The options panel covers (247, 199)-(777, 569) and is far brighter than the hall under it; its
    # music step 3, its system-cursor box and Back each change a part of the picture.
    click_until_changed 964 748 247 199 530 370 # the options button
    click_until_changed 521 340 532 334 22 12   # music step 3: the fourth segment goes
    click_until_changed 536 456 521 441 30 30   # the system-cursor box
    click_until_changed 392 504 247 199 530 370 # Back
    kill -TERM "$pid" # a close of the window: the game and the options are saved
    expect_end 0
    grep -q "<nm>Ann<ns>0<nl>0" "$profile" || fail "the game was not saved: $(cat "$profile")"
    settings="$work/appdata/Ashfern/Sample data/ini_f.txt"
    grep -q "<ms1>3<" "$settings" && grep -q "<sc1>1<" "$settings" || fail "the options were not kept: $(cat "$settings")"
    echo "the program showed the first location, its moving overlays and its options panel, and saved the game and the options on closing"
    ;;
  mini-game)
    click 700 720 # Play: the saved game goes on
    wait_for_screen "chapter 1"
    wait_for_scene "location 1, exploration"
    wait_for "the hall" shows_picture location menu
    click_until_scene 230 600 "sub-scene 1, help page" # the trapdoor below the cupboard
    click_until_scene 20 20 "sub-scene 1, playing"     # a click outside the board closes the help page
    # The skip bar fills in about a minute of play; a slow display makes that minute longer.
    deadline=600
    wait_for_scene "sub-scene 1, skip button shown"
    deadline=120
    differs_from mini_game location || fail "the mini-game does not show"
    click_until_scene 512 686 "sub-scene 1, reward offered" # skip
    click_until_scene 497 490 "location 1, exploration"     # the reward
    # The quest panel opens over the hall's middle; right of it the hall shows as it did before the
    # mini-game's frame covered it.
    wait_for "the hall to show again" differs_from back mini_game
    hall_part=130x540+790+130
    distance_above 0.1 mini_game location $hall_part || fail "the mini-game's frame does not cover the hall"
    ! distance_above 0.05 back location $hall_part || fail "the hall does not show as it did before the mini-game"
    kill -TERM "$pid"
    expect_end 0
    echo "the program opened a mini-game through its hotspot, offered its skip button, gave its reward and showed the location again"
    ;;
  *)
    echo "unknown scenario $scenario"
    exit 2
    ;;
esac
