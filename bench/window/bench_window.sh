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
#
# PEER=1 also runs SuperTux (PEER_EXECUTABLE, default /usr/games/supertux2) in each run after the
# game's renderers: its title, then PEER_LEVEL (a level file in its data folder) played the same
# way, in its SDL renderer at 1280x720 with vsync on, from a config in a private HOME under
# OUTPUT_DIR. Every program then runs with PRESENT_COUNTER (the present_counter library)
# preloaded, which measures each the same way: exec to the first presented frame that is not all
# black, then the frames presented after it with their CPU time and the peak RSS. A last table
# puts the peer beside the game, with the ratios and their goals.
set -euo pipefail

executable=$(realpath "$1")
assets=$(realpath "$2")
output=${3:-$(mktemp -d)}
mkdir -p "$output"
output=$(realpath "$output")
rm -f "$output"/first-* "$output"/play-* "$output"/idle-* "$output"/presented-*
runs=${RUNS:-7}
seconds=${PLAY_SECONDS:-20}
level=${LEVEL:-60}
renderers=${RENDERERS:-software accelerated}
menus=${MENUS-Title LevelSelect}
idle_seconds=${IDLE_SECONDS:-10}
menus_only=${MENUS_ONLY:-0}
peer=${PEER:-0}
peer_executable=${PEER_EXECUTABLE:-/usr/games/supertux2}
peer_level=${PEER_LEVEL:-levels/world1/welcome_antarctica.stl}

fail() { echo "bench-window: $*" >&2; exit 1; }
xvfb_pid=""
app_pid=""
# True while the process runs (an ended child stays a zombie until it is waited for).
running() {
  local state
  state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
  [[ $state != Z* ]]
}
# Sends SIGTERM, then SIGKILL after 10 s: a program that lost its display may spin and never end.
# Fails when SIGKILL was needed.
end_program() {
  kill -TERM "$1" 2>/dev/null || true
  for _ in $(seq 100); do running "$1" || return 0; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  return 1
}
cleanup() {
  if [ -n "$app_pid" ]; then end_program "$app_pid" || true; fi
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
preload=()  # LD_PRELOAD=..., for env
peer_home="$output/peer-home"
peer_folders=(HOME="$peer_home" XDG_CONFIG_HOME="$peer_home/config" XDG_DATA_HOME="$peer_home/data"
  XDG_CACHE_HOME="$peer_home/cache")

wait_for_line() {  # LOG PATTERN SECONDS
  for _ in $(seq $(($3 * 20))); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no line '$2' in $1 within $3 seconds"
}

# Starts the game with a renderer, or the peer when the renderer is "peer", on the title, in the
# level, or (the game only) in another scene; its log goes to $log.
launch() {
  local renderer=$1 scene=$2
  local arguments=()
  if [ "$renderer" = peer ]; then
    # A fresh user folder holding only the prepared config; the shader cache is kept.
    rm -rf "$peer_home/data"
    if [ -f "$output/peer-config" ]; then
      mkdir -p "$peer_home/data/supertux2"
      cp "$output/peer-config" "$peer_home/data/supertux2/config"
    else
      arguments=(--renderer sdl)  # the first run, whose frames the counter must see too
    fi
    [ "$scene" = level ] && arguments+=("$peer_level")
    date +%s.%N >"$output/launched"
    "${pin[@]}" env "${preload[@]}" "${peer_folders[@]}" "$peer_executable" "${arguments[@]}" \
      >"$log" 2>&1 &
  else
    rm -rf "$output/data"
    case $scene in
      title) ;;
      level) arguments=(--level "$level") ;;
      *) arguments=(--scene "$scene") ;;
    esac
    date +%s.%N >"$output/launched"
    SKIPMOOR_RENDERER=$renderer "${pin[@]}" env "${preload[@]}" "$executable" --assets "$assets" \
      --data "$output/data" "${arguments[@]}" >"$log" 2>&1 &
  fi
  app_pid=$!
}

# The peer writes its default config on a first run (which also fills its shader cache); the keys
# of its SDL setup are then set in that file, which each later run starts from.
prepare_peer() {
  [ -f "${PRESENT_COUNTER:-}" ] || fail "PEER=1 needs PRESENT_COUNTER, the present_counter library"
  preload=("LD_PRELOAD=$(realpath "$PRESENT_COUNTER")")
  command -v "$peer_executable" >/dev/null || fail "no peer program $peer_executable"
  local datadir
  datadir=$(env "${peer_folders[@]}" "$peer_executable" --print-datadir 2>/dev/null | tail -n 1)
  [ -f "$datadir/$peer_level" ] || fail "no level $peer_level in the peer's data folder '$datadir'"
  peer_level="$datadir/$peer_level"
  rm -rf "$peer_home" "$output/peer-config"
  log="$output/peer-first-run.log"
  launch peer title
  wait_for_line "$log" "^Presented: First frame shown" 30
  stop
  local config="$peer_home/data/supertux2/config"
  [ -f "$config" ] || fail "the peer wrote no config at $config"
  local settings=('video "sdl"' 'fullscreen #f' 'vsync #t' 'window_width 1280' 'window_height 720'
    'show_fps #f' 'christmas #f')
  local setting
  for setting in "${settings[@]}"; do
    local key=${setting%% *}
    grep -qE "^ *\($key " "$config" || fail "the peer's config $config has no key $key"
    sed -i -E "s/^( *)\($key [^)]*\)/\1($setting)/" "$config"
  done
  cp "$config" "$output/peer-config"
}

stop() {
  local pid=$app_pid
  app_pid=""
  end_program "$pid" || fail "the program did not end within 10 s of SIGTERM; its log: $log"
  wait "$pid" || fail "the program exited with an error; its log: $log"
}

# The game's own lines, or those of the present counter ("Presented: ...").
own_lines() { grep -v "^Presented: " "$1" || true; }
presented_lines() { sed -n 's/^Presented: //p' "$1"; }
# The line that marks the first frame: the counter's when it is loaded.
first_line() { if [ ${#preload[@]} -gt 0 ]; then echo "^Presented: First frame shown"; else echo "First frame shown"; fi; }

# Exec to the first frame shown, in milliseconds, from the lines on standard input.
first_frame_ms() {
  awk -v launched="$(cat "$output/launched")" \
    '/First frame shown at unix time/ { printf "%.0f\n", ($NF - launched) * 1000; exit }'
}
# "fps cpu_ms_per_frame peak_mib" from the summary line on standard input.
play_figures() {
  sed -nE 's/.*Frames shown: [0-9]+ at ([0-9.]+) a second; CPU per frame shown: ([0-9.]+) ms; peak RSS: ([0-9.]+) MiB.*/\1 \2 \3/p'
}

# Exec to the first frame of the title: the game's own figure into first-RENDERER (not for the
# peer), the counter's into presented-first-RENDERER when it is loaded.
first_frame() {
  log="$output/title-$1-$2.log"
  launch "$1" title
  wait_for_line "$log" "$(first_line)" 20
  stop
  [ "$1" = peer ] || own_lines "$log" | first_frame_ms >>"$output/first-$1"
  [ ${#preload[@]} -eq 0 ] || presented_lines "$log" | first_frame_ms >>"$output/presented-first-$1"
}

# Runs right, jumping, for the seconds of play; "fps cpu_ms_per_frame peak_mib" into play-RENDERER
# and presented-play-RENDERER the same way.
play() {
  log="$output/level-$1-$2.log"
  launch "$1" level
  wait_for_line "$log" "$(first_line)" 20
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
  [ "$1" = peer ] || own_lines "$log" | play_figures >>"$output/play-$1"
  [ ${#preload[@]} -eq 0 ] || presented_lines "$log" | play_figures >>"$output/presented-play-$1"
}

# The CPU time the game has used, all threads, in milliseconds.
cpu_ms() { awk -v tick="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($14 + $15) * 1000 / tick }' "/proc/$app_pid/stat"; }

# "frames_shown_a_second cpu_ms_a_second" of a menu left alone for the idle seconds, counted from
# its first frame shown.
idle_menu() {
  log="$output/menu-$1-$2-$3.log"
  launch "$1" "$2"
  wait_for_line "$log" "$(first_line)" 20
  local before
  before=$(cpu_ms)
  sleep "$idle_seconds"
  local used=$(($(cpu_ms) - before))
  import -window root "$output/menu-$1-$2-$3.png"
  stop
  own_lines "$log" | sed -nE 's/.*Frames shown: ([0-9]+) at.*/\1/p' |
    awk -v used="$used" -v s="$idle_seconds" '{ printf "%.1f %.1f\n", $1 / s, used / s }'
}

# "median (lowest to highest)" of the numbers on standard input; median_only prints the first.
median() { sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%g (%g to %g)", m, v[1], v[NR] }'; }
median_only() { median | cut -d' ' -f1; }
# "0.28, met" for a figure of ours over the peer's against a goal (the ratio at most the goal).
ratio() { awk -v ours="$1" -v theirs="$2" -v goal="$3" 'BEGIN { r = ours / theirs; printf "%.2f, %s", r, (r <= goal ? "met" : "not met") }'; }

[ "$peer" != 1 ] || prepare_peer
for run in $(seq "$runs"); do
  for renderer in $renderers; do
    if [ "$menus_only" != 1 ]; then
      first_frame "$renderer" "$run"
      play "$renderer" "$run"
    fi
    for menu in $menus; do
      idle_menu "$renderer" "$menu" "$run" >>"$output/idle-$renderer-$menu"
    done
  done
  if [ "$peer" = 1 ]; then
    first_frame peer "$run"
    play peer "$run"
  fi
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
if [ -n "$menus" ]; then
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
fi

if [ "$peer" = 1 ] && [ "$menus_only" != 1 ]; then
  echo
  header="| figure |"
  rule="|---|"
  for renderer in $renderers peer; do
    header="$header ${renderer/peer/SuperTux} |"
    rule="$rule---|"
  done
  for renderer in $renderers; do
    header="$header ratio, $renderer |"
    rule="$rule---|"
  done
  echo "$header goal |"
  echo "$rule---|"
  # NAME FILE COLUMN GOAL: one figure of every program from the counter's files (presented-*),
  # then its ratios to the peer's when there is a goal.
  row() {
    local line="| $1 |" renderer
    for renderer in $renderers peer; do
      line="$line $(awk -v c="$3" '{ print $c }' "$output/$2-$renderer" | median) |"
    done
    local theirs
    theirs=$(awk -v c="$3" '{ print $c }' "$output/$2-peer" | median_only)
    for renderer in $renderers; do
      if [ -n "$4" ]; then
        line="$line $(ratio "$(awk -v c="$3" '{ print $c }' "$output/$2-$renderer" | median_only)" "$theirs" "$4") |"
      else
        line="$line |"
      fi
    done
    echo "$line ${4:+≤ $4 }|"
  }
  row "CPU per frame shown (ms)" presented-play 2 0.33
  row "frames shown a second" presented-play 1 ""
  row "peak RSS in play (MiB)" presented-play 3 0.25
  row "exec to first frame, title (ms)" presented-first 1 0.20
  echo "($runs interleaved runs of each; the game in level $level, SuperTux in $(basename "$peer_level"), $seconds s each; every figure from the present counter)"
fi
