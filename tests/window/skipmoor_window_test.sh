#!/usr/bin/env bash
# Runs the game's window under a private Xvfb display and checks that it draws and answers:
#   skipmoor_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
# A frame that is not blank within 2 seconds; a key turns the marker red; a click moves it under
# the pointer; F12 writes a screen capture into the data folder. Screenshots of each step stay in
# OUTPUT_DIR.
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh "executable assets output" "$@"

cd "$output"
run_game "$executable" --assets "$assets" --data "$output/data" --scene GraphicsTest
start=$(date +%s.%N)

# Within 2 seconds a frame with something on it (a blank screen has no spread of colours).
drawn=""
while above $((2 * time_scale)) "$(awk -v now="$(date +%s.%N)" -v start="$start" 'BEGIN { print now - start }')"; do
  shot first
  if above "$(convert "$output/first.png" -format '%[fx:standard_deviation]' info:)" 0.05; then
    drawn=yes; break
  fi
  sleep 0.1
done
[ -n "$drawn" ] || fail "no frame with content within $((2 * time_scale)) seconds"

# The marker starts at world (4, 3) on the play plane: window pixel (984, 188) for the level
# camera at (0, 1, -16.8) with 28 degrees.
redness='%[fx:mean.r - mean.g]'
above 0.2 "$(measure first 984 188 "$redness")" || fail "the marker is red before any key"
xdotool mousemove 640 360
xdotool key space
shot_until key 10 square_above 984 188 "$redness" 0.3 || fail "a key press did not turn the marker red"
grep -q "Key pressed: marker is red" "$output/skipmoor.log" || fail "no log line for the key"

xdotool mousemove 300 500 click 1
shot_until click 10 square_above 300 500 "$redness" 0.3 || fail "a click did not move the marker there"
above 0.2 "$(measure click 984 188 "$redness")" || fail "the marker is still at its old place"
grep -q "Click at screen (300, 220)" "$output/skipmoor.log" || fail "no log line for the click"

# A capture lands in the data folder, not in the working directory.
xdotool key F12
capture=data/Screenshots/GraphicsTest.png
wait_for_file "$capture" 10
identify -format '%w x %h' "$capture" | grep -q '1280 x 720' ||
  fail "the screen capture is not 1280 x 720"

stop_game
echo "window test: passed; screenshots in $output"
