#!/usr/bin/env bash
# The gameplay scene in windows of five shapes: a 16:9 monitor, a 20:9 and a 19.5:9 phone, a 4:3
# tablet and an upright phone. In each the world fills the window (no black bars, except above
# and below on the upright phone, which shows a 4:3 picture), and the pause button and the
# on-screen buttons are drawn whole at the window's edges inside the safe margins.
# A screenshot of each shape stays in OUTPUT_DIR as play_WIDTHxHEIGHT.png.
#   screen_shapes_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --no-display "executable assets output" "$@"

# Whether a quarter or more of a square of the screen (centre and side in logical pixels, the centre
# from the screen's top) meets a condition on its pixels.
#   button NAME X Y SIDE CONDITION
button() {
  local x y x1 y1
  read -r x y < <(to_window "$w" "$h" $(($2 - $4 / 2)) $(($3 - $4 / 2)))
  read -r x1 y1 < <(to_window "$w" "$h" $(($2 + $4 / 2)) $(($3 + $4 / 2)))
  above "$(share "$1" "$x" "$y" $((x1 - x)) $((y1 - y)) "$5")" 0.25
}

# Whether a screenshot of the shape w x h shows play as it should; else says why in `wrong`.
#   shape_drawn NAME
shape_drawn() {
  local name=$1 sw sh
  read -r sw sh < <(screen_size "$w" "$h")
  local safe=24
  awk -v sw="$sw" 'BEGIN { exit !(sw > 1281) }' && safe=64
  local edge=24  # the safe margin above and below
  wrong=""
  if [ "$bars" = none ]; then
    above "$(measure "$name" 20 $((h / 2)) '%[fx:mean]')" 0.03 || wrong+=" a black bar on the left;"
    above "$(measure "$name" $((w - 20)) $((h / 2)) '%[fx:mean]')" 0.03 ||
      wrong+=" a black bar on the right;"
  else
    above 0.01 "$(measure "$name" $((w / 2)) 10 '%[fx:mean]')" || wrong+=" no bar above;"
  fi
  above "$(measure "$name" $((w / 2)) $((h / 2)) '%[fx:standard_deviation]')" 0.01 ||
    wrong+=" nothing drawn in the middle;"
  # The pause button in the top-right corner of the safe area (its hit area touches it).
  # Each button's picture in its corner: most of the square it is drawn in has its colour.
  button "$name" $((sw - safe - 66)) $((edge + 66)) 100 'r - b > 0.25' || wrong+=" no pause button;"
  button "$name" $((sw - safe - 128)) $((sh - edge - 128)) 160 'g - r > 0.1' ||
    wrong+=" no jump button;"
  button "$name" $((safe + 88)) $((sh - edge - 112)) 128 'b - r > 0.25' || wrong+=" no left button;"
  [ -z "$wrong" ]
}

check_shape() {
  w=$1 h=$2 bars=$3
  local name="play_$1x$2"
  rm -f "$output/$name.png" "$output/skipmoor.log"
  rm -rf "$output/data"
  start_display "${w}x${h}"
  # The on-screen buttons show once the screen is touched: Xvfb has no touch screen, so the
  # mouse plays one.
  run_game "$executable" --assets "$assets" --data "$output/data" --level 5 --touch-screen
  wait_for_log "Opened scene LevelHandler" 30
  xdotool search --sync --name Skipmoor windowmove 0 0 windowsize "$w" "$h" >/dev/null
  # The intro gives way to play (the HUD and the buttons show) in a frame drawn at the new size.
  shot_until "$name" 60 shape_drawn || fail "$name:$wrong"
  kill_game
  stop_display
}

check_shape 1280 720 none
check_shape 2400 1080 none
check_shape 1560 720 none
check_shape 1024 768 none
check_shape 720 1280 above-and-below
rm -rf "$output/data" "$output/skipmoor.log"
echo "window test: passed; screenshots in $output"
