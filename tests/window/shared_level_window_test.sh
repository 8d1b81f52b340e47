#!/usr/bin/env bash
# `skipmoor FILE.skipmoor-level` opens the level in its panel, with its picture drawn; "Save to My
# levels" saves its two files byte for byte, under "NAME (2)" when the name is taken, and
# opening, playing or saving changes nothing else stored (the level already there, the settings).
#   shared_level_window_test.sh EXECUTABLE TOOL LEVELS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh "executable tool levels output" "$@"
data="$output/data"
taken="$data/levels/Second hill"
mkdir -p "$taken"
printf '0;66;88\r\n10;10;10\r\n' >"$taken/LevelContent.txt"
cp "$levels/LevelSettings1.txt" "$taken/LevelSettings.txt"
rm -rf "$output/taken-before"
cp -r "$taken" "$output/taken-before"
"$tool" level-code encode "$levels/LevelContent2.txt" "$levels/LevelSettings2.txt" \
  --name "Second hill" >"$output/hill.skipmoor-level"

run_game "$executable" --data "$data" "$output/hill.skipmoor-level"
wait_for_log "Opened scene SharedLevel" 20
# The picture's sky, blue, at the top of its box; the panel around it is cream.
shot_until_above shared 640 175 '%[fx:mean.b - mean.r]' 0.2 20 || fail "no picture of the level"
settings_before=$(md5sum "$data/settings" 2>/dev/null || echo none)
xdotool mousemove 540 620 click 1
saved="$data/levels/Second hill (2)"
wait_for_file "$saved/LevelSettings.txt" 10
cmp -s "$saved/LevelContent.txt" "$levels/LevelContent2.txt" || fail "the content is not the level's"
cmp -s "$saved/LevelSettings.txt" "$levels/LevelSettings2.txt" || fail "the settings are not the level's"
diff -r "$output/taken-before" "$taken" >/dev/null || fail "the level already named so changed"
[ "$settings_before" = "$(md5sum "$data/settings" 2>/dev/null || echo none)" ] ||
  fail "opening and saving a shared level changed the settings"
stop_game
! grep -q "^\[error\]" "$output/skipmoor.log" || fail "the game logged an error"
echo "shared level window test: passed; screenshots in $output"
