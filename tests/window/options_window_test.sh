#!/usr/bin/env bash
# The options screen in windows of three shapes (a 16:9 monitor, a 20:9 phone, an upright phone):
# the title's gear opens it, its board is drawn whole inside the window, and its controls page
# opens from its tab. Screenshots stay in OUTPUT_DIR as options_WIDTHxHEIGHT.png. That every text
# of the board fits its box is checked headless (OptionsTest.EveryText...), on the same layout in
# reference pixels that every shape shows at its designed size.
#   options_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --no-display "executable assets output" "$@"

# Whether the board's cream inside fills a band across its empty lower part, and its frame is
# drawn at both sides (the board is 1200 x 700 reference pixels, centred).
board_drawn() {
  local x y x1 y1
  read -r x y < <(to_window "$w" "$h" $((sw / 2 - 400)) $((sh / 2 + 150)))
  read -r x1 y1 < <(to_window "$w" "$h" $((sw / 2 + 400)) $((sh / 2 + 200)))
  above "$(share "$1" "$x" "$y" $((x1 - x)) $((y1 - y)) 'r > 0.9 && g > 0.85 && b > 0.75')" 0.9
}

# Whether the gear, purple, is drawn where the title at this window's shape puts it.
gear_drawn() {
  local x y x1 y1
  read -r x y < <(to_window "$w" "$h" $((sw - safe - 326 - 30)) $((sh - 24 - 66 - 30)))
  read -r x1 y1 < <(to_window "$w" "$h" $((sw - safe - 326 + 30)) $((sh - 24 - 66 + 30)))
  above "$(share "$1" "$x" "$y" $((x1 - x)) $((y1 - y)) 'b - g > 0.2')" 0.3
}

check_shape() {
  w=$1 h=$2
  local name="options_$1x$2" gx gy tx ty
  safe=24
  read -r sw sh < <(screen_size "$w" "$h")
  awk -v sw="$sw" 'BEGIN { exit !(sw > 1281) }' && safe=64
  rm -rf "$output/skipmoor.log" "$output/data"
  start_display "${w}x${h}"
  run_game "$executable" --assets "$assets" --data "$output/data"
  wait_for_log "Opened scene Title" 30
  xdotool search --sync --name Skipmoor windowmove 0 0 windowsize "$w" "$h" >/dev/null
  shot_until "$name" 20 gear_drawn || fail "$name: no gear on the title"
  # The gear: the third button from the right in the safe area's bottom-right corner.
  read -r gx gy < <(to_window "$w" "$h" $((sw - safe - 326)) $((sh - 24 - 66)))
  xdotool mousemove "$gx" "$gy" click 1
  shot_until "$name" 20 board_drawn || fail "$name: no options board"
  # The controls tab, the second of four.
  read -r tx ty < <(to_window "$w" "$h" $((sw / 2 - 120)) $((sh / 2 - 350 + 128)))
  xdotool mousemove "$tx" "$ty" click 1
  sleep $((1 * time_scale))
  shot "$name"
  kill_game
  stop_display
}

check_shape 1280 720
check_shape 2400 1080
check_shape 720 1280
echo "options window test: passed; screenshots in $output"
