#!/usr/bin/env bash
# The game in the desktop's language: LANGUAGE=de and LANGUAGE=ja start the title in German and
# in Japanese (the log says so, and the prompt's pixels differ from the English one's); a
# screenshot of each stays in OUTPUT_DIR as title_LL.png.
#   languages_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test "executable assets output" "$@"

for language in en de ja; do
  rm -f "$output/skipmoor.log"
  rm -rf "$output/data"
  LANGUAGE=$language LC_ALL= LANG=C.UTF-8 "$executable" --assets "$assets" --data "$output/data" \
    >"$output/skipmoor.log" 2>&1 &
  app_pid=$!
  wait_for_log "Opened scene Title" 10
  [ "$language" = en ] || wait_for_log "Texts in $language" 1
  sleep $((1 * time_scale))
  shot "title_$language"
  kill_game
done
# The prompt's band in the middle of the screen.
for language in de ja; do
  differ=$(compare -metric AE -extract 1000x70+140+330 "$output/title_en.png" \
             "$output/title_$language.png" null: 2>&1 || true)
  above "$differ" 2000 || fail "the $language prompt looks like the English one ($differ pixels differ)"
done
rm -rf "$output/data" "$output/skipmoor.log"
echo "window test: passed; screenshots in $output"
