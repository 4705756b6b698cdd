#!/usr/bin/env bash
# Plays a cut-scene of the sample data set in the developer viewer on the current X display: a
# screenshot taken while a step shows must have black bars above y 119 and from y 649 on with a
# picture between, and a click on the skip button must end the viewer with status 0. Exits 77
# (skipped) when there is no display. Every wait polls its condition up to a generous deadline.
#   cut_scene_viewer_smoke.sh <cut_scene_viewer> <make_sample_data>
# The sample set is copied from $ASHFERN_SAMPLE_DATA when the test run made it, else made here.
set -euo pipefail
viewer=$1
make_sample_data=$2
number=14
natural_end_frame=2800 # the frames cut-scene 14 plays when nobody skips it

if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  echo "no X display: skipped"
  exit 77
fi

work=$(mktemp -d)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
if [ -n "${ASHFERN_SAMPLE_DATA:-}" ] && [ -d "$ASHFERN_SAMPLE_DATA" ]; then
  cp -r "$ASHFERN_SAMPLE_DATA" "$work/data"
else
  "$make_sample_data" "$work/data" >/dev/null
fi

# Leaks are the headless tests' business; here the display libraries' own would count.
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" SDL_AUDIODRIVER=dummy \
  "$viewer" "$work/data" "$number" > "$work/viewer.log" 2>&1 &
pid=$!

fail() {
  echo "$1"
  cat "$work/viewer.log"
  exit 1
}

# Polls the command every tenth of a second until it succeeds or the seconds run out.
wait_for() {
  local seconds=$1
  shift
  for _ in $(seq 1 $((seconds * 10))); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

window_found() {
  window=$(xdotool search --name "^Cut-scene $number\$" 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
wait_for 60 window_found || fail "the viewer's window did not open"
# The cut-scene draws its own cursor: keep it over the picture, away from the bars, wherever an
# earlier test left the pointer.
xdotool mousemove --window "$window" 512 384

# The brightest grey level (0 black to 1 white) of a part of the screenshot, and its mean.
level() {
  /usr/bin/convert "$work/shot.png" -crop "$2" +repage -colorspace Gray -format "%[fx:$1]" info:
}
# A screenshot in which the picture between the bars has come up out of its fade-in.
picture_shown() {
  import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  awk -v b="$(level mean 1024x530+0+119)" 'BEGIN { exit !(b > 0.1) }'
}
wait_for 60 picture_shown || fail "no picture appeared between the bars"

# The bars: everything above y 119, and from y 649 on all but the caption and the two buttons.
for area in 1024x119+0+0 1024x31+0+649 546x56+240+712 1024x7+0+761; do
  bright=$(level maxima "$area")
  echo "bar $area: brightest $bright"
  awk -v b="$bright" 'BEGIN { exit !(b < 0.02) }' || fail "the bar at $area is not black"
done

xdotool mousemove --window "$window" 905 735 click 1
ended() { ! kill -0 "$pid" 2>/dev/null; }
for _ in $(seq 1 600); do
  ended && break
  sleep 0.1
done
ended || fail "the viewer did not end after the skip click"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" -eq 0 ] || fail "the viewer ended with status $status"
end_frame=$(sed -n 's/^frame \([0-9]*\): the cut-scene ends$/\1/p' "$work/viewer.log")
[ -n "$end_frame" ] || fail "the viewer did not report the end"
[ "$end_frame" -lt "$natural_end_frame" ] || fail "the cut-scene played to its end instead of being skipped"
echo "cut-scene $number showed its picture between the bars and ended on the skip click at frame $end_frame"
