#!/usr/bin/env bash
# The options screen in windows of three shapes (a 16:9 monitor, a 20:9 phone, an upright phone):
# the title's gear opens it, its board is drawn whole inside the window, and its controls page
# opens from its tab. At the first shape the largest text size (150 %) is chosen on the assists
# page; the next starts find it kept. At each shape the options' controls page, the level select,
# the pause menu and the win screen of level 1 are photographed at 150 % and the game's own check
# (F4 in a developer build) finds no text drawn outside its box. Screenshots stay in OUTPUT_DIR as
# options_WIDTHxHEIGHT.png, level_select_..., pause_... and win_....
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

# Whether the win screen's board (700 x 660 reference pixels, centred) shows its cream inside in a
# strip along its left side.
win_drawn() {
  local x y x1 y1
  read -r x y < <(to_window "$w" "$h" $((sw / 2 - 300)) $((sh / 2 - 100)))
  read -r x1 y1 < <(to_window "$w" "$h" $((sw / 2 - 285)) $((sh / 2 + 100)))
  above "$(share "$1" "$x" "$y" $((x1 - x)) $((y1 - y)) 'r > 0.9 && g > 0.85 && b > 0.75')" 0.9
}

# Whether the pause button, orange, shows in the safe area's top-right corner: the level is in play.
play_shown() {
  local x y x1 y1
  read -r x y < <(to_window "$w" "$h" $((sw - safe - 66 - 30)) $((24 + 66 - 30)))
  read -r x1 y1 < <(to_window "$w" "$h" $((sw - safe - 66 + 30)) $((24 + 66 + 30)))
  above "$(share "$1" "$x" "$y" $((x1 - x)) $((y1 - y)) 'r - b > 0.25')" 0.25
}

# Clicks a point given in logical pixels from the screen's top-left corner.
click() {
  local x y
  read -r x y < <(to_window "$w" "$h" "$1" "$2")
  xdotool mousemove "$x" "$y" click 1
}

# Asks the game to check its texts (F4) and fails unless it finds some shown and none outside its
# box; then photographs the screen.
#   texts_fit NAME
texts_fit() {
  local before line
  before=$(grep -c "Text check:" "$output/skipmoor.log" || true)
  xdotool key F4
  for _ in $(seq $((50 * time_scale))); do
    [ "$(grep -c "Text check:" "$output/skipmoor.log" || true)" -gt "$before" ] && break
    sleep 0.1
  done
  line=$(grep "Text check:" "$output/skipmoor.log" | tail -n 1)
  [[ $line == *" 0 outside their boxes"* && $line != *" 0 texts shown"* ]] ||
    fail "$1: ${line:-no text check}; $(grep "Text outside its box" "$output/skipmoor.log" | tail -n 5)"
  shot "$1"
}

# Presses a key, once a second, until the log has a line (a press in a busy frame can be lost).
#   press_until KEY LINE
press_until() {
  for _ in $(seq $((10 * time_scale))); do
    xdotool key "$1"
    for _ in $(seq 10); do grep -q "$2" "$output/skipmoor.log" && return 0; sleep 0.1; done
  done
  fail "no log line '$2' after pressing $1"
}

# Level 1 played from its start to its flag: run right, jumping, to the wall past the flag, then
# back left until the flag is touched and the win screen shows.
win_level_one() {
  xdotool keydown Right
  for _ in $(seq 30); do xdotool keydown space; sleep 0.3; xdotool keyup space; sleep 0.2; done
  xdotool keyup Right
  for _ in $(seq 20); do
    xdotool keydown Left; sleep 0.2; xdotool keyup Left
    shot_until "$1" 1 win_drawn && return 0
  done
  fail "$1: level 1 was not won"
}

check_shape() {
  w=$1 h=$2
  local name="options_$1x$2" gx gy tx ty
  safe=24
  read -r sw sh < <(screen_size "$w" "$h")
  awk -v sw="$sw" 'BEGIN { exit !(sw > 1281) }' && safe=64
  rm -rf "$output/skipmoor.log"
  start_display "${w}x${h}"
  run_game "$executable" --dev --assets "$assets" --data "$output/data"
  wait_for_log "Opened scene Title" 30
  xdotool search --sync --name Skipmoor windowmove 0 0 windowsize "$w" "$h" >/dev/null
  shot_until "$name" 20 gear_drawn || fail "$name: no gear on the title"
  # The gear: the third button from the right in the safe area's bottom-right corner.
  read -r gx gy < <(to_window "$w" "$h" $((sw - safe - 326)) $((sh - 24 - 66)))
  xdotool mousemove "$gx" "$gy" click 1
  shot_until "$name" 20 board_drawn || fail "$name: no options board"
  if [ "$w" -eq 1280 ]; then
    # The assists tab, the fourth; the text size, its seventh row, pressed from 100 to 150 %.
    click $((sw / 2 + 360)) $((sh / 2 - 350 + 128))
    click $((sw / 2 + 120)) $((sh / 2 - 350 + 184 + 6 * 58))
    click $((sw / 2 + 120)) $((sh / 2 - 350 + 184 + 6 * 58))
  fi
  # The controls tab, the second of four.
  click $((sw / 2 - 120)) $((sh / 2 - 350 + 128))
  sleep $((1 * time_scale))
  texts_fit "$name"
  xdotool key Escape
  sleep $((1 * time_scale))
  press_until Return "Opened scene LevelSelect"
  sleep $((1 * time_scale))
  texts_fit "level_select_$1x$2"
  press_until Return "Opened scene LevelHandler"
  shot_until "play_$1x$2" 20 play_shown || fail "$name: level 1 does not start"
  press_until Escape "PauseButtonOnClick called"
  sleep $((1 * time_scale))
  texts_fit "pause_$1x$2"
  xdotool key Escape
  win_level_one "win_$1x$2"
  texts_fit "win_$1x$2"
  rm -f "$output/play_$1x$2.png"
  kill_game
  stop_display
}

rm -rf "$output/data"
check_shape 1280 720
grep -q "text_scale" "$output/data/settings" || fail "the text size is not stored"
check_shape 2400 1080
check_shape 720 1280
echo "options window test: passed; screenshots in $output"
