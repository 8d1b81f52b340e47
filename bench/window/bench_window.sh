#!/usr/bin/env bash
# The real game under Xvfb, per renderer: exec to the first frame shown (the title), then CPU per
# frame shown and peak RSS while the player runs right through a generated level.
#   bench_window.sh EXECUTABLE ASSETS_DIR [OUTPUT_DIR]
# The window is 1280x720 on a screen of that size. RUNS (default 7, interleaved between
# renderers), PLAY_SECONDS (default 20), LEVEL (default 60, a generated one), RENDERERS (default
# "software accelerated") and CORES (a taskset list such as 0-2; default: not pinned) change the
# run. Then each idle menu (MENUS, default "Title LevelSelect") is left alone for IDLE_SECONDS
# (default 10) and its CPU time a second is measured; MENUS_ONLY=1 measures only those. Prints
# Markdown tables of medians with the range of the runs.
set -euo pipefail

executable=$(realpath "$1")
assets=$(realpath "$2")
output=${3:-$(mktemp -d)}
mkdir -p "$output"
output=$(realpath "$output")
rm -f "$output"/first-* "$output"/play-* "$output"/idle-*
runs=${RUNS:-7}
seconds=${PLAY_SECONDS:-20}
level=${LEVEL:-60}
renderers=${RENDERERS:-software accelerated}
menus=${MENUS:-Title LevelSelect}
idle_seconds=${IDLE_SECONDS:-10}
menus_only=${MENUS_ONLY:-0}

fail() { echo "bench-window: $*" >&2; exit 1; }
xvfb_pid=""
app_pid=""
cleanup() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

display=""
for n in $(seq 240 320); do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"

pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")

wait_for_line() {  # LOG PATTERN SECONDS
  for _ in $(seq $(($3 * 20))); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no line '$2' in $1 within $3 seconds"
}

# Starts the game with a renderer and arguments; its log goes to $log.
launch() {
  local renderer=$1
  shift
  rm -rf "$output/data"
  date +%s.%N >"$output/launched"
  SKIPMOOR_RENDERER=$renderer "${pin[@]}" "$executable" --assets "$assets" \
    --data "$output/data" "$@" >"$log" 2>&1 &
  app_pid=$!
}

stop() {
  kill -TERM "$app_pid"
  wait "$app_pid" || fail "the game exited with an error; its log: $log"
  app_pid=""
}

# Exec to the first frame of the title, in milliseconds.
first_frame() {
  log="$output/title-$1-$2.log"
  launch "$1"
  wait_for_line "$log" "First frame shown" 20
  awk -v launched="$(cat "$output/launched")" \
    '/First frame shown at unix time/ { printf "%.0f\n", ($NF - launched) * 1000; exit }' "$log"
  stop
}

# "fps cpu_ms_per_frame peak_mib" after running right, jumping, for the seconds of play.
play() {
  log="$output/level-$1-$2.log"
  launch "$1" --level "$level"
  wait_for_line "$log" "First frame shown" 20
  sleep 1
  xdotool keydown Right
  local started=$SECONDS
  while [ $((SECONDS - started)) -lt "$seconds" ]; do
    xdotool key space
    sleep 1
  done
  xdotool keyup Right
  import -window root "$output/level-$1-$2.png"
  stop
  sed -nE 's/.*Frames shown: [0-9]+ at ([0-9.]+) a second; CPU per frame shown: ([0-9.]+) ms; peak RSS: ([0-9.]+) MiB.*/\1 \2 \3/p' "$log"
}

# The CPU time the game has used, all threads, in milliseconds.
cpu_ms() { awk -v tick="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($14 + $15) * 1000 / tick }' "/proc/$app_pid/stat"; }

# "frames_shown_a_second cpu_ms_a_second" of a menu left alone for the idle seconds, counted from
# its first frame shown.
idle_menu() {
  log="$output/menu-$1-$2-$3.log"
  launch "$1" --scene "$2"
  wait_for_line "$log" "First frame shown" 20
  local before
  before=$(cpu_ms)
  sleep "$idle_seconds"
  local used=$(($(cpu_ms) - before))
  import -window root "$output/menu-$1-$2-$3.png"
  stop
  sed -nE 's/.*Frames shown: ([0-9]+) at.*/\1/p' "$log" |
    awk -v used="$used" -v s="$idle_seconds" '{ printf "%.1f %.1f\n", $1 / s, used / s }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%g (%g to %g)", m, v[1], v[NR] }'; }

for run in $(seq "$runs"); do
  for renderer in $renderers; do
    if [ "$menus_only" != 1 ]; then
      first_frame "$renderer" "$run" >>"$output/first-$renderer"
      play "$renderer" "$run" >>"$output/play-$renderer"
    fi
    for menu in $menus; do
      idle_menu "$renderer" "$menu" "$run" >>"$output/idle-$renderer-$menu"
    done
  done
done

if [ "$menus_only" != 1 ]; then

echo "| renderer | exec to first frame, title (ms) | CPU per frame shown (ms) | frames a second | peak RSS (MiB) |"
echo "|---|---|---|---|---|"
for renderer in $renderers; do
  first=$(median <"$output/first-$renderer")
  cpu=$(awk '{ print $2 }' "$output/play-$renderer" | median)
  fps=$(awk '{ print $1 }' "$output/play-$renderer" | median)
  rss=$(awk '{ print $3 }' "$output/play-$renderer" | median)
  echo "| $renderer | $first | $cpu | $fps | $rss |"
done
echo "($runs runs of each, $seconds s of level $level; logs and screenshots in $output)"
echo
fi
echo "| renderer | idle menu | CPU a second (ms) | frames shown a second |"
echo "|---|---|---|---|"
for renderer in $renderers; do
  for menu in $menus; do
    cpu=$(awk '{ print $2 }' "$output/idle-$renderer-$menu" | median)
    fps=$(awk '{ print $1 }' "$output/idle-$renderer-$menu" | median)
    echo "| $renderer | $menu | $cpu | $fps |"
  done
done
echo "($runs runs of each menu, $idle_seconds s left alone)"
