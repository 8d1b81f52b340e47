#!/usr/bin/env bash
# The real game under Xvfb, per renderer: exec to the first frame shown (the title), then CPU per
# frame shown and peak RSS while the player runs right through a generated level.
#   bench_window.sh EXECUTABLE ASSETS_DIR [OUTPUT_DIR]
# The title is measured in a 1280x720 window; play at each window size of SIZES (default
# "1280x720"; the game's window is resized to it once its first frame is shown). RUNS (default 7,
# interleaved between renderers), PLAY_SECONDS (default 20), LEVEL (default 60, a generated one),
# RENDERERS (default "software accelerated") and CORES (a taskset list such as 0-2; default: not
# pinned) change the run. Then each idle menu (MENUS, default "Title LevelSelect") is left alone
# for IDLE_SECONDS (default 10) and its CPU time a second is measured; MENUS_ONLY=1 measures only
# those. Prints Markdown tables of medians with the range of the runs. Xvfb picks a free display
# of its own; the settings and data folders are fresh ones under OUTPUT_DIR, which one benchmark
# holds at a time.
#
# PEER=1 also runs SuperTux (PEER_EXECUTABLE, default /usr/games/supertux2) in each run after the
# game's renderers, on each of PEER_RENDERERS (default "default software": its own default, GL,
# and its SDL renderer on SDL's software renderer): its title, then PEER_LEVEL (a level file in
# its data folder) played the same way at each size, with vsync on, from a config in a private
# HOME (see peer_config.sh). Every program then runs with PRESENT_COUNTER (the present_counter
# library) preloaded, which measures each the same way: exec to the first presented frame that
# is not all black, then the frames presented after it with their CPU time and the peak RSS. A
# last table puts the peer beside the game, with the ratios and their goals.
set -euo pipefail

here=$(dirname "$(realpath "$0")")
executable=$(realpath "$1")
assets=$(realpath "$2")
output=${3:-$(mktemp -d)}
mkdir -p "$output"
output=$(realpath "$output")
runs=${RUNS:-7}
seconds=${PLAY_SECONDS:-20}
level=${LEVEL:-60}
renderers=${RENDERERS:-software accelerated}
sizes=${SIZES:-1280x720}
menus=${MENUS-Title LevelSelect}
idle_seconds=${IDLE_SECONDS:-10}
menus_only=${MENUS_ONLY:-0}
peer=${PEER:-0}
peer_executable=${PEER_EXECUTABLE:-/usr/games/supertux2}
peer_level=${PEER_LEVEL:-levels/world1/welcome_antarctica.stl}
peer_renderers=${PEER_RENDERERS:-default software}
title_size=1280x720

fail() { echo "bench-window: $*" >&2; exit 1; }
exec 9>"$output/.lock"
flock -n 9 || fail "another benchmark is running in $output"
rm -rf "$output"/first-* "$output"/play-* "$output"/idle-* "$output"/presented-* "$output"/run.* \
  "$output/load"
folders=$(mktemp -d "$output/run.XXXXXX")  # this run's settings and data folders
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

# One screen that holds the largest window.
screen=$(printf '%s\n' $sizes $title_size | tr x ' ' |
  awk '{ if ($1 > w) w = $1; if ($2 > h) h = $2 } END { print w "x" h }')
Xvfb -displayfd 8 -screen 0 "${screen}x24" -nolisten tcp 8>"$folders/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$folders/display" ] && break; sleep 0.1; done
[ -s "$folders/display" ] || fail "Xvfb gave no display"
export DISPLAY=":$(head -n 1 "$folders/display")"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"

pin=()
[ -n "${CORES:-}" ] && pin=(taskset -c "$CORES")
preload=()  # LD_PRELOAD=..., for env
peer_home="$folders/peer-home"
peer_folders=(HOME="$peer_home" XDG_CONFIG_HOME="$peer_home/config" XDG_DATA_HOME="$peer_home/data"
  XDG_CACHE_HOME="$peer_home/cache")

wait_for_line() {  # LOG PATTERN SECONDS
  for _ in $(seq $(($3 * 20))); do
    grep -q "$2" "$1" 2>/dev/null && return 0
    sleep 0.05
  done
  fail "no line '$2' in $1 within $3 seconds"
}

# Starts a program ("software" or "accelerated": the game with that renderer; "peer-R": the peer
# on its renderer R) on the title or in the level at a window size; its log goes to $log.
launch() {
  local program=$1 scene=$2 size=$3
  local arguments=()
  cut -d' ' -f1 /proc/loadavg >>"$output/load"
  date +%s.%N >"$output/launched"
  if [[ $program == peer-* ]]; then
    # A fresh user folder holding only the prepared config; the shader cache is kept.
    local video=auto driver=()
    [ "$program" = peer-software ] && video=sdl driver=(SDL_RENDER_DRIVER=software)
    rm -rf "$peer_home/data"
    mkdir -p "$peer_home/data/supertux2"
    "$here/peer_config.sh" "$folders/peer-config" "$video" "${size%x*}" "${size#*x}" \
      >"$peer_home/data/supertux2/config"
    [ "$scene" = level ] && arguments+=("$peer_level")
    "${pin[@]}" env "${preload[@]}" "${driver[@]}" "${peer_folders[@]}" "$peer_executable" \
      "${arguments[@]}" >"$log" 2>&1 &
  else
    rm -rf "$folders/data"
    [ "$scene" = level ] && arguments=(--level "$level")
    [ "$scene" = level ] || [ "$scene" = title ] || arguments=(--scene "$scene")
    SKIPMOOR_RENDERER=$program "${pin[@]}" env "${preload[@]}" "$executable" --assets "$assets" \
      --data "$folders/data" "${arguments[@]}" >"$log" 2>&1 &
  fi
  app_pid=$!
}

# The game's window takes the size (the peer's is set in its config).
resize() {  # PROGRAM SIZE
  [[ $1 != peer-* ]] && [ "$2" != "$title_size" ] || return 0
  xdotool search --sync --onlyvisible --pid "$app_pid" --name . windowmove 0 0 windowsize "${2%x*}" "${2#*x}" \
    >/dev/null
}

# The peer writes its default config on a first run (which also fills its shader cache), which
# each later run starts from with the benchmark's keys set.
prepare_peer() {
  [ -f "${PRESENT_COUNTER:-}" ] || fail "PEER=1 needs PRESENT_COUNTER, the present_counter library"
  preload=("LD_PRELOAD=$(realpath "$PRESENT_COUNTER")")
  command -v "$peer_executable" >/dev/null || fail "no peer program $peer_executable"
  local datadir
  datadir=$(env "${peer_folders[@]}" "$peer_executable" --print-datadir 2>/dev/null | tail -n 1)
  [ -f "$datadir/$peer_level" ] || fail "no level $peer_level in the peer's data folder '$datadir'"
  peer_level="$datadir/$peer_level"
  log="$output/peer-first-run.log"
  date +%s.%N >"$output/launched"
  env "${preload[@]}" "${peer_folders[@]}" "$peer_executable" >"$log" 2>&1 &
  app_pid=$!
  wait_for_line "$log" "^Presented: First frame shown" 30
  stop
  [ -f "$peer_home/data/supertux2/config" ] || fail "the peer wrote no config under $peer_home"
  cp "$peer_home/data/supertux2/config" "$folders/peer-config"
  "$here/peer_config.sh" "$folders/peer-config" auto 1280 720 >/dev/null || exit 1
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
# "fps cpu_ms_per_frame peak_mib cpu_ms_a_second" from the summary line on standard input.
play_figures() {
  sed -nE 's/.*Frames shown: [0-9]+ at ([0-9.]+) a second; CPU per frame shown: ([0-9.]+) ms; peak RSS: ([0-9.]+) MiB.*/\1 \2 \3/p' |
    awk '{ printf "%s %s %s %.1f\n", $1, $2, $3, $1 * $2 }'
}

# Exec to the first frame of the title: the game's own figure into first-PROGRAM (not for the
# peer), the counter's into presented-first-PROGRAM when it is loaded.
first_frame() {
  log="$output/title-$1-$2.log"
  launch "$1" title "$title_size"
  wait_for_line "$log" "$(first_line)" 20
  stop
  [[ $1 == peer-* ]] || own_lines "$log" | first_frame_ms >>"$output/first-$1"
  [ ${#preload[@]} -eq 0 ] || presented_lines "$log" | first_frame_ms >>"$output/presented-first-$1"
}

# Runs right, jumping, for the seconds of play at a size; "fps cpu_ms_per_frame peak_mib
# cpu_ms_a_second" into play-PROGRAM-SIZE and presented-play-PROGRAM-SIZE the same way.
play() {  # PROGRAM RUN SIZE
  log="$output/level-$1-$3-$2.log"
  launch "$1" level "$3"
  wait_for_line "$log" "$(first_line)" 20
  resize "$1" "$3"
  sleep 1
  xdotool keydown Right
  local started=$SECONDS
  while [ $((SECONDS - started)) -lt "$seconds" ]; do
    xdotool key space
    sleep 1
  done
  xdotool keyup Right
  import -window root -crop "$3+0+0" "$output/level-$1-$3-$2.png"
  stop
  [[ $1 == peer-* ]] || own_lines "$log" | play_figures >>"$output/play-$1-$3"
  [ ${#preload[@]} -eq 0 ] || presented_lines "$log" | play_figures >>"$output/presented-play-$1-$3"
}
# The CPU time the game has used, all threads, in milliseconds.
cpu_ms() { awk -v tick="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($14 + $15) * 1000 / tick }' "/proc/$app_pid/stat"; }

# "frames_shown_a_second cpu_ms_a_second" of a menu left alone for the idle seconds, counted from
# its first frame shown.
idle_menu() {
  log="$output/menu-$1-$2-$3.log"
  launch "$1" "$2" "$title_size"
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

[ "$peer" != 1 ] || prepare_peer
peers=""
[ "$peer" != 1 ] || for r in $peer_renderers; do peers="$peers peer-$r"; done
for run in $(seq "$runs"); do
  for program in $renderers $peers; do
    if [ "$menus_only" != 1 ]; then
      first_frame "$program" "$run"
      for size in $sizes; do play "$program" "$run" "$size"; done
    fi
    [[ $program == peer-* ]] && continue
    for menu in $menus; do
      idle_menu "$program" "$menu" "$run" >>"$output/idle-$program-$menu"
    done
  done
done

# Column C of every line of a file, as "median (lowest to highest)".
column() { awk -v c="$2" '{ print $c }' "$1" | median; }

if [ "$menus_only" != 1 ]; then
echo "| renderer | window | exec to first frame, title (ms) | CPU a second of play (ms) | CPU per frame shown (ms) | frames a second | peak RSS (MiB) |"
echo "|---|---|---|---|---|---|---|"
for renderer in $renderers; do
  for size in $sizes; do
    f="$output/play-$renderer-$size"
    echo "| $renderer | $size | $(median <"$output/first-$renderer") | $(column "$f" 4) | $(column "$f" 2) | $(column "$f" 1) | $(column "$f" 3) |"
  done
done
echo "($runs runs of each, $seconds s of level $level; logs and screenshots in $output)"
echo
fi
if [ -n "$menus" ]; then
echo "| renderer | idle menu | CPU a second (ms) | frames shown a second |"
echo "|---|---|---|---|"
for renderer in $renderers; do
  for menu in $menus; do
    f="$output/idle-$renderer-$menu"
    echo "| $renderer | $menu | $(column "$f" 2) | $(column "$f" 1) |"
  done
done
echo "($runs runs of each menu, $idle_seconds s left alone)"
echo
fi

if [ "$peer" = 1 ] && [ "$menus_only" != 1 ]; then
  # The game's software renderer is set beside the peer's, its accelerated one beside the
  # peer's default.
  against() { if [ "$1" = software ]; then echo peer-software; else echo peer-default; fi; }
  header="| figure |"
  rule="|---|"
  for program in $renderers $peers; do header="$header $program |"; rule="$rule---|"; done
  for renderer in $renderers; do
    header="$header ratio, $renderer to $(against "$renderer") |"
    rule="$rule---|"
  done
  echo "$header goal |"
  echo "$rule---|"
  # NAME FILE COLUMN GOAL: one figure of every program from the counter's files FILE-PROGRAM,
  # then the game's ratios to the peer when there is a goal: of the medians, or with GOAL
  # "every N" the largest of the runs' own ratios (each run's figures set side by side).
  row() {
    local line="| $1 |" program ratio_of
    for program in $renderers $peers; do line="$line $(column "$output/$2-$program$5" "$3") |"; done
    for renderer in $renderers; do
      [ -n "$4" ] || { line="$line |"; continue; }
      theirs="$output/$2-$(against "$renderer")$5"
      ours="$output/$2-$renderer$5"
      if [[ $4 == every* ]]; then
        ratio_of=$(paste -d' ' <(awk -v c="$3" '{ print $c }' "$ours") <(awk -v c="$3" '{ print $c }' "$theirs") |
          awk '{ r = $1 / $2; if (r > m) m = r } END { print m }')
      else
        ratio_of=$(awk -v a="$(column "$ours" "$3" | cut -d' ' -f1)" \
          -v b="$(column "$theirs" "$3" | cut -d' ' -f1)" 'BEGIN { print a / b }')
      fi
      line="$line $(awk -v r="$ratio_of" -v g="${4#every }" 'BEGIN { printf "%.3f, %s", r, (r <= g ? "met" : "not met") }') |"
    done
    local goal=""
    [ -z "$4" ] || goal="≤ ${4#every }"
    [[ $4 != every* ]] || goal="$goal in every run"
    echo "$line $goal |"
  }
  for size in $sizes; do
    row "CPU a second of play, $size (ms)" presented-play 4 0.04 "-$size"
    row "frames shown a second, $size" presented-play 1 "" "-$size"
    row "CPU per frame shown, $size (ms)" presented-play 2 "" "-$size"
    row "peak RSS in play, $size (MiB)" presented-play 3 0.20 "-$size"
  done
  row "exec to first frame, title (ms)" presented-first 1 "every 0.15" ""
  echo "($runs interleaved runs of each; the game in level $level, SuperTux in $(basename "$peer_level"), $seconds s each; every figure from the present counter; renderers: $(for p in $renderers $peers; do echo "$p $(sed -n 's/^Presented: Renderer: //p' "$output/title-$p-1.log")"; done | paste -sd,))"
fi
echo "(load average as each program started: $(median <"$output/load"); $(nproc) cores; pinned to ${CORES:-no cores})"
