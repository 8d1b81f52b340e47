#!/usr/bin/env bash
# Developer features stay out of a player's game: a right click on the title writes no file; with
# --dev it writes a screenshot into the user's data folder, never into the working directory, and
# the log names the file.
#   dev_screenshot_test.sh EXECUTABLE OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh "executable output" "$@"
rm -rf "$output/player.log" "$output/cwd"
mkdir -p "$output/cwd"
export XDG_DATA_HOME="$output/data"
data_folder="$output/data/Skipmoor/Skipmoor"

pngs() { find "$output/data" "$output/cwd" -name '*.png' 2>/dev/null | wc -l; }

# Right-clicks the sky of the title once it is drawn.
right_click_on_title() {
  wait_for_log "Opened scene Title" 10
  shot_until_above "$1" 450 40 '%[fx:mean.b - mean.r]' 0.2 10 || fail "no title drawn"
  xdotool mousemove 640 30 click 3
}

cd "$output/cwd"
run_game "$executable"
right_click_on_title player
sleep $((1 * time_scale))
stop_game
[ "$(pngs)" -eq 0 ] || fail "a right click in a player's game wrote a file: $(find "$output/data" "$output/cwd" -name '*.png')"
mv "$output/skipmoor.log" "$output/player.log"

run_game "$executable" --dev
right_click_on_title dev
wait_for_log "Screen capture written to $data_folder/Assets/Screenshots/.*_Sreenshot01_.*__SceneIDTitle.png" 10
file=$(sed -n "s/^Screen capture written to //p" "$output/skipmoor.log")
[ -f "$file" ] || fail "the log names $file, which does not exist"
identify "$file" >/dev/null || fail "$file is not a picture"
[ "$(find "$output/cwd" -type f | wc -l)" -eq 0 ] || fail "a file was written into the working directory"
stop_game
echo "dev screenshot test: passed; screenshots in $output"
