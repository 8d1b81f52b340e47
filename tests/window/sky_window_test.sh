#!/usr/bin/env bash
# Night and dusk levels keep their own sky over the whole screen at the top of a double jump:
# levels 5 and 150 (the night park) and 60 (downtown at dusk) show no day-blue sky. A screenshot
# of each stays in OUTPUT_DIR as jump_levelN.png.
#   sky_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test "executable assets output" "$@"

for level in 5 60 150; do
  name="jump_level$level"
  rm -f "$output/$name.png" "$output/skipmoor.log"
  rm -rf "$output/data"
  "$executable" --assets "$assets" --data "$output/data" --scene LevelPlaytest --level "$level" \
    >"$output/skipmoor.log" 2>&1 &
  app_pid=$!
  wait_for_log "Playing level $level" 10
  sleep $((1 * time_scale))
  xdotool key space
  sleep 0.25
  xdotool key space
  sleep 0.35
  shot "$name"
  # The top of the screen right of the player (the level's side wall stands on the left): dark,
  # and not the day sky's blue.
  top=$(convert "$output/$name.png" -crop 640x80+640+0 +repage -format '%[fx:mean]' info:)
  above 0.35 "$top" || fail "$name: a light sky at the top of the jump ($top)"
  day=$(convert "$output/$name.png" -crop 640x80+640+0 +repage \
          -fx 'b > 0.85 && r < 0.45 && g > 0.6' -format '%[fx:mean]' info:)
  above 0.02 "$day" || fail "$name: day-blue sky at the top of the jump ($day)"
  kill_game
done
rm -rf "$output/data" "$output/skipmoor.log"
echo "window test: passed; screenshots in $output"
