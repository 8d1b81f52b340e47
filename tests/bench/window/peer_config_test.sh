#!/usr/bin/env bash
# peer_config.sh on the peer's config as written in January (no seasonal key), in December (a
# christmas key) and without a window key: the first two get the benchmark's settings, the last
# fails and names the key.
set -euo pipefail
script=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0
check() {  # NAME CONDITION...
  local name=$1
  shift
  if "$@"; then echo "ok: $name"; else echo "FAILED: $name"; failed=1; fi
}

january='(supertux-config
  (show_fps #t)
  (video
    (fullscreen #t)
    (video "auto")
    (vsync #f)
    (window_width 1280)
    (window_height 800)
  )
)'
printf '%s\n' "$january" >"$folder/january"
sed 's/(show_fps #t)/(show_fps #t)\n  (christmas #t)/' "$folder/january" >"$folder/december"
grep -v window_height "$folder/january" >"$folder/no-height"

for month in january december; do
  "$script" "$folder/$month" sdl 2400 1080 >"$folder/$month.out"
  for setting in '(video "sdl")' '(fullscreen #f)' '(vsync #t)' '(window_width 2400)' \
    '(window_height 1080)' '(show_fps #f)'; do
    check "$month: $setting" grep -qF "$setting" "$folder/$month.out"
  done
done
check "january: no christmas key added" bash -c "! grep -q christmas '$folder/january.out'"
check "december: christmas off" grep -qF '(christmas #f)' "$folder/december.out"
check "december: nothing else changed" \
  bash -c "[ \$(diff '$folder/december' '$folder/december.out' | grep -c '^>') -eq 7 ]"
if "$script" "$folder/no-height" sdl 2400 1080 >/dev/null 2>"$folder/error"; then
  check "no window_height: fails" false
else
  check "no window_height: the error names it" grep -q "has no key window_height" "$folder/error"
fi
exit "$failed"
