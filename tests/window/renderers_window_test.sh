#!/usr/bin/env bash
# The software renderer draws what the accelerated one does: a level in play shown by each,
# captured from the screen, differs by a small mean error only (scaling filters, the moving water
# and the countdown differ a little). Screenshots of each stay in OUTPUT_DIR.
#   renderers_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh "executable assets output" "$@"
cd "$output"

# Shows level 3 with a renderer and captures the screen once the intro has given way to play.
capture() {
  local renderer=$1 expected=$2
  rm -f "$output/skipmoor.log"
  run_game SKIPMOOR_RENDERER="$renderer" "$executable" --assets "$assets" --data "$output/data" \
    --level 3
  wait_for_log "Opened scene LevelHandler" 30
  grep -q "Renderer: $expected" "$output/skipmoor.log" || fail "$renderer did not draw with $expected"
  shot_until "$renderer" 60 shows_play || fail "$renderer did not show the level in play"
  stop_game
}
capture software software
capture accelerated opengl

# Mean absolute error over all channels, 0..1.
error=$(compare -metric MAE "$output/software.png" "$output/accelerated.png" null: 2>&1 |
        sed -E "s/.*\((.*)\).*/\1/" || true)
above 0.02 "$error" || fail "the renderers differ by a mean error of $error (more than 0.02)"
above "$(convert "$output/software.png" -format '%[fx:standard_deviation]' info:)" 0.05 ||
  fail "the software renderer drew a blank screen"
echo "window test: passed (mean error $error); screenshots in $output"
