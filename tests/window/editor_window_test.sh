#!/bin/bash
# The level editor in the real window, at 1280x720 and on a phone's 2400x1080: a saved level
# opened with --edit, the bot's check started by a click on its button, and the route it found
# drawn over the level; then "My levels", with the picture of the level drawn beside the window's
# own pictures. The pictures go to the output folder (and, given a fourth argument, to that
# folder as editor.png, editor_phone.png, editor_levels.png and editor_phone_levels.png for the
# editing page, docs/editor.md).
#   editor_window_test.sh GAME ASSETS OUTPUT [SCREENSHOTS]
set -eu
pictures=""
. "$(dirname "$0")/window_lib.sh"
start_window_test --no-display "game assets output pictures?" "$@"

run_at() {
  local size=$1 name=$2 width=${1%x*} height=${1#*x}
  start_display "$size"
  local data="$output/data-$name"
  rm -rf "$data"
  mkdir -p "$data/levels/Enemies ahead"
  cp "$assets/Levels/LevelContent3.txt" "$data/levels/Enemies ahead/LevelContent.txt"
  cp "$assets/Levels/LevelSettings3.txt" "$data/levels/Enemies ahead/LevelSettings.txt"
  SDL_VIDEO_WINDOW_POS=0,0 "$game" --assets "$assets" --data "$data" --edit "Enemies ahead" \
    >"$output/skipmoor.log" 2>&1 &
  app_pid=$!
  wait_for_log "Opened scene LevelEditor" 15
  sleep $((2 * time_scale))
  # The window fills the screen, as on a phone.
  local window
  window=$(xdotool search --name Skipmoor | head -1)
  xdotool windowmove "$window" 0 0 windowsize "$window" "$width" "$height"
  sleep $((2 * time_scale))
  # The interface keeps its size in reference pixels of a 720 high screen: a wider screen gives
  # the centred toolbar room on both sides, and the panels stay at the edges.
  local scale x0
  scale=$(awk -v w="$width" -v h="$height" 'BEGIN { s = w / 1280; if (h / 720 < s) s = h / 720; print s }')
  x0=$(awk -v w="$width" -v s="$scale" 'BEGIN { print int((w - 1280 * s) / 2) }')
  # The Check button of the toolbar: 610 reference pixels from the toolbar's left, 32 from the top.
  # A click that comes before the window has settled can be lost: the check's level build shows
  # in the log within seconds, else the button is clicked again.
  local try
  for try in 1 2 3; do
    xdotool mousemove "$(awk -v x0="$x0" -v s="$scale" 'BEGIN { print int(x0 + 610 * s) }')" \
                      "$(awk -v s="$scale" 'BEGIN { print int(32 * s) }')" click 1
    sleep $((3 * time_scale))
    grep -q "Opened scene Infinity_level" "$output/skipmoor.log" && break
  done
  wait_for_log "The bot's verdict: finishable" 120
  sleep 1
  shot "$name"
  # The palette's panel (cream) is drawn on the left.
  above "$(measure "$name" "$(awk -v s="$scale" 'BEGIN { print int(88 * s) }')" \
           "$(awk -v s="$scale" 'BEGIN { print int(600 * s) }')" '%[fx:mean]')" 0.6 ||
    fail "no palette drawn at $size"
  # The Levels button, 250 reference pixels from the toolbar's left. The level's picture in the
  # first row, 410 reference pixels left of the middle and 150 from the top, shows the level
  # (sky, houses, ground), not the flat panel; it is drawn within a frame or two of the list.
  xdotool mousemove "$(awk -v x0="$x0" -v s="$scale" 'BEGIN { print int(x0 + 250 * s) }')" \
                    "$(awk -v s="$scale" 'BEGIN { print int(32 * s) }')" click 1
  shot_until_above "${name}_levels" \
    "$(awk -v w="$width" -v s="$scale" 'BEGIN { print int(w / 2 - 410 * s) }')" \
    "$(awk -v s="$scale" 'BEGIN { print int(150 * s) }')" '%[fx:standard_deviation]' 0.1 10 ||
    fail "no picture of the level in My levels at $size"
  ! grep -q "^\[error\]" "$output/skipmoor.log" || fail "the editor logged an error at $size"
  kill_game
  stop_display
  [ -z "$pictures" ] || cp "$output/$name.png" "$output/${name}_levels.png" "$pictures/"
}

run_at 1280x720 editor
run_at 2400x1080 editor_phone
echo "editor window test: passed"
