#!/usr/bin/env bash
# Every authored sign's caption in the gameplay scene's message box (the developer scene
# SignBoards), at 1280x720 and at 2400x1080: the caption's text lies inside the box's inner
# board, within its frame. For each caption three screenshots are compared: the backdrop alone,
# the box without text and the box with the caption; the first difference is the box, the second
# the text. The screenshots stay in OUTPUT_DIR as SIZE_caption_N.png.
#   sign_boards_window_test.sh EXECUTABLE ASSETS_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh --no-display "executable assets output" "$@"

# The rectangle where two screenshots differ, as "left top right bottom" (pixels).
changed() {
  convert "$output/$1.png" "$output/$2.png" -compose difference -composite -colorspace gray \
    -threshold 10% -format '%@' info: |
    awk -F'[x+]' '{ printf "%d %d %d %d\n", $3, $4, $3 + $1, $4 + $2 }'
}

# Shows the next step and waits until the game says it has drawn it.
step() {
  xdotool key Return
  wait_for_log "Sign boards: caption $1 $2 " 30
}

check_size() {
  local w=$1 h=$2 size="$1x$2"
  start_display "$size"
  run_game "$executable" --assets "$assets" --data "$output/data" --scene SignBoards
  wait_for_log "Sign boards: [0-9]* captions" 30
  xdotool search --sync --name Skipmoor windowmove 0 0 windowsize "$w" "$h" >/dev/null
  local count
  count=$(sed -n 's/.*Sign boards: \([0-9]*\) captions.*/\1/p' "$output/skipmoor.log")
  [ "$count" -gt 0 ] || fail "no authored captions"
  # The box's frame, in pixels at this size: the text keeps inside it.
  local frame=$((20 * h / 720))
  for i in $(seq "$count"); do
    step "$i" hidden; shot hidden
    step "$i" empty; shot empty
    step "$i" shown; shot "${size}_caption_$i"
    local bl bt br bb tl tt tr tb
    read -r bl bt br bb < <(changed hidden empty)
    read -r tl tt tr tb < <(changed empty "${size}_caption_$i")
    [ $((br - bl)) -gt $((400 * h / 720)) ] || fail "$size caption $i: no box drawn"
    [ $((tr - tl)) -gt 0 ] || fail "$size caption $i: no text drawn"
    [ "$tl" -ge $((bl + frame)) ] && [ "$tr" -le $((br - frame)) ] &&
      [ "$tt" -ge $((bt + frame)) ] && [ "$tb" -le $((bb - frame)) ] ||
      fail "$size caption $i: the text ($tl,$tt)-($tr,$tb) leaves the board ($bl,$bt)-($br,$bb)"
  done
  rm -f "$output/hidden.png" "$output/empty.png"
  stop_game
  stop_display
  rm -rf "$output/data"
}

check_size 1280 720
check_size 2400 1080
echo "window test: passed; screenshots in $output"
