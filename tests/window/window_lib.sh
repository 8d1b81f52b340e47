# Shared by the window tests: a private Xvfb display, screenshots and pixel statistics.
# Source it after setting `output` (the folder for screenshots and the game's log).

# The waits below are sized for a release build; a slower one (the sanitizer build) stretches
# them by setting SKIPMOOR_WINDOW_TIME_SCALE to a whole factor.
time_scale=${SKIPMOOR_WINDOW_TIME_SCALE:-1}

fail() { echo "window test: $*" >&2; [ -f "$output/skipmoor.log" ] && cat "$output/skipmoor.log" >&2; exit 1; }

xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Starts Xvfb on the first free display and exports DISPLAY; the screen is 1280x720 unless a
# size is given (start_display 2400x1080).
start_display() {
  local display=""
  for n in $(seq 90 160); do
    if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
  done
  [ -n "$display" ] || fail "no free X display"
  Xvfb "$display" -screen 0 "${1:-1280x720}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $display"
}

# Runs a game command line in the background (its pid in app_pid, its output in skipmoor.log).
# A sanitizer build keeps Mesa's DRI driver loaded for its whole life: the driver holds 240
# bytes from its own globals that LeakSanitizer, run after libGLX has unloaded the driver, can
# only report as a leak of an unknown module, which no suppression can name. Kept loaded, the
# memory stays reachable, and every other leak is still reported.
#   run_game [VAR=VALUE...] EXECUTABLE ARGS...
mesa_dri=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
run_game() {
  local -a settings=()
  while [[ $1 == *=* ]]; do settings+=("$1"); shift; done
  local asan
  asan=$(ldd "$1" 2>/dev/null | awk '/libasan/ { print $3 }')
  if [ -n "$asan" ] && [ -f "$mesa_dri" ]; then settings+=("LD_PRELOAD=$asan $mesa_dri"); fi
  env "${settings[@]}" "$@" >"$output/skipmoor.log" 2>&1 &
  app_pid=$!
}
# Ends the game as a window manager would (SIGTERM, which it takes as a quit) and fails unless it
# then exits with code 0: an error at the end, or a leak in a sanitizer build, fails the test.
stop_game() {
  kill -TERM "$app_pid"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the game ended with exit code $status"
}

shot() { import -window root "$output/$1.png"; }
# A statistic of a square of 40 x 40 pixels centred on (x, y) of a screenshot.
measure() { convert "$output/$1.png" -crop "40x40+$(($2 - 20))+$(($3 - 20))" +repage \
              -format "$4" info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# Waits up to a number of seconds for a line in the game's log.
wait_for_log() {
  for _ in $(seq $(($2 * 10 * time_scale))); do
    grep -q "$1" "$output/skipmoor.log" && return 0
    sleep 0.1
  done
  fail "no log line '$1' within $(($2 * time_scale)) seconds"
}
# Takes a screenshot until a statistic of a square of it is above a bound, for up to a number
# of seconds: a slow build (a sanitizer build, a loaded machine) draws its first frames late.
#   shot_until_above NAME X Y FORMAT BOUND SECONDS
shot_until_above() {
  local deadline=$((SECONDS + $6 * time_scale))
  while :; do
    shot "$1"
    above "$(measure "$1" "$2" "$3" "$4")" "$5" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

# Runs a game command line with --quit-after-frames, as a player's start would (no --assets, no
# --data: the user's data folder is moved into the output folder), and checks that the title is
# drawn and that the game then ends by itself with exit code 0.
#   check_starts_and_quits FRAMES COMMAND...
check_starts_and_quits() {
  local frames=$1; shift
  run_game XDG_DATA_HOME="$output/data" "$@" --quit-after-frames "$frames"
  local deadline=$((SECONDS + 20 * time_scale)) drawn=""
  # The game is stopped while each screenshot is taken, so that a fast machine cannot run all its
  # frames between two of them.
  while kill -STOP "$app_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    shot title
    kill -CONT "$app_pid"
    # The title's backdrop is a sky: blue above the logo.
    if above "$(measure title 450 40 '%[fx:mean.b - mean.r]')" 0.2 &&
       above "$(convert "$output/title.png" -format '%[fx:standard_deviation]' info:)" 0.05; then
      drawn=yes; break
    fi
    sleep 0.05
  done
  kill -CONT "$app_pid" 2>/dev/null || true
  [ -n "$drawn" ] || fail "no title drawn by '$*'"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "'$*' ended with exit code $status"
  grep -q "Opened scene Title" "$output/skipmoor.log" || fail "'$*' did not open the title"
  ! grep -q "^\[error\]" "$output/skipmoor.log" || fail "'$*' logged an error"
}
