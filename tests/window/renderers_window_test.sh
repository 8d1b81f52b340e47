#!/usr/bin/env bash
# The software renderer draws what the accelerated one does: a level shown by each, captured
# from the screen, differs by a small mean error only (scaling filters and the moving water
# differ a little). Screenshots of each stay in OUTPUT_DIR.
#   renderers_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

executable=$(realpath "$1")
assets=$(realpath "$2")
output=$3
mkdir -p "$output"
output=$(realpath "$output")
rm -rf "$output"/*.png "$output"/skipmoor.log "$output/data"

. "$(dirname "$0")/window_lib.sh"
start_display
cd "$output"

# Shows level 3 with a renderer and captures the screen once the level has stood for a second.
capture() {
  local renderer=$1 expected=$2
  rm -f "$output/skipmoor.log"
  run_game SKIPMOOR_RENDERER="$renderer" "$executable" --assets "$assets" --data "$output/data" \
    --level 3
  wait_for_log "Opened scene LevelHandler" 10
  grep -q "Renderer: $expected" "$output/skipmoor.log" || fail "$renderer did not draw with $expected"
  sleep $((1 * time_scale))
  shot "$renderer"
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
