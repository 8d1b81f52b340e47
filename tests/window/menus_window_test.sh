#!/usr/bin/env bash
# The menus in the real window: the title, a click into the level select, a click on slot 1 that
# opens the gameplay scene. Screenshots of each screen stay in OUTPUT_DIR.
#   menus_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh "executable assets output" "$@"

cd "$output"
run_game "$executable" --assets "$assets" --data "$output/data"
wait_for_log "Opened scene Title" 5
# The title's backdrop is a sky: blue above the logo.
shot_until_above title 450 40 '%[fx:mean.b - mean.r]' 0.2 10 || fail "the title shows no sky"

xdotool mousemove 640 500 click 1
wait_for_log "Opened scene LevelSelect" 5
# Slot 2 is locked (grey), where the title showed sky; slot 1 is unlocked (blue).
shot_until_above level_select 486 250 '%[fx:0.1 - (mean.b - mean.r)]' 0 10 || fail "slot 2 is not locked"
above "$(measure level_select 332 250 '%[fx:mean.b - mean.r]')" 0.2 || fail "slot 1 is not unlocked"

xdotool mousemove 332 250 click 1
wait_for_log "Opened scene LevelHandler" 5
sleep 1
shot gameplay

stop_game
echo "window test: passed; screenshots in $output"
