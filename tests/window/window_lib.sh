# Shared by the window tests: their start, a private Xvfb display, the game in the background,
# screenshots and pixel statistics. Source it first, then call start_window_test.
#
# Every wait below is for a condition (a log line, a file, a picture), never a fixed time, with an
# upper bound generous enough for a machine busy with other builds. A slower build (the sanitizer
# build) stretches the bounds by setting SKIPMOOR_WINDOW_TIME_SCALE to a whole factor.
time_scale=${SKIPMOOR_WINDOW_TIME_SCALE:-1}
output=""

fail() { echo "window test: $*" >&2; [ -f "$output/skipmoor.log" ] && cat "$output/skipmoor.log" >&2; exit 1; }

xvfb_pid=""
app_pid=""
display_files=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  [ -z "$display_files" ] || rm -rf "$display_files"
}
trap cleanup EXIT

# The start of a window test. The first argument names the script's arguments, in order; each is a
# path and is set, made absolute, in the variable of its name (a name ending in '?' may be left
# out). `output` is the folder for screenshots and the game's log; it is made, and the last run's
# log and data folder are removed from it. Options, before the names: --fresh also removes the
# last run's screenshots (not for tests that may write into docs/screenshots), --no-display starts
# no display (for tests that start one per screen shape); else a 1280x720 display starts.
#   start_window_test [--fresh] [--no-display] "executable assets output" "$@"
start_window_test() {
  local display=yes fresh=""
  while [[ $1 == --* ]]; do
    case $1 in
      --fresh) fresh=yes ;;
      --no-display) display="" ;;
      *) fail "unknown option $1" ;;
    esac
    shift
  done
  local -a names
  read -r -a names <<<"$1"
  shift
  local name
  for name in "${names[@]}"; do
    if [ $# -eq 0 ]; then
      [[ $name == *'?' ]] && continue
      echo "usage: $(basename "$0") ${names[*]^^}" >&2
      exit 2
    fi
    name=${name%'?'}
    [ "$name" = output ] && mkdir -p "$1"
    printf -v "$name" '%s' "$(realpath "$1")"
    shift
  done
  [ -n "$output" ] || fail "no output folder among the arguments"
  rm -rf "$output/skipmoor.log" "$output/data"
  [ -z "$fresh" ] || rm -f "$output"/*.png
  display_files=$(mktemp -d)
  [ -z "$display" ] || start_display
}

# Starts Xvfb on a display number of its own choosing, which no other test can take at the same
# moment, and exports DISPLAY once the server takes connections; the screen is 1280x720 unless a
# size is given (start_display 2400x1080).
start_display() {
  local number_file="$display_files/display"
  rm -f "$number_file"
  # Xvfb writes the number to the descriptor once it is ready.
  Xvfb -displayfd 3 -screen 0 "${1:-1280x720}x24" -nolisten tcp 3>"$number_file" \
    >"$display_files/xvfb.log" 2>&1 &
  xvfb_pid=$!
  local deadline=$((SECONDS + 60 * time_scale))
  until grep -qx '[0-9][0-9]*' "$number_file" 2>/dev/null; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb ended: $(cat "$display_files/xvfb.log")"
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start within $((60 * time_scale)) seconds"
    sleep 0.1
  done
  export DISPLAY=":$(cat "$number_file")"
  xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
}
stop_display() {
  kill "$xvfb_pid"
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=""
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
# Ends the game without asking anything of its exit.
kill_game() {
  kill "$app_pid"
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}

shot() { import -window root "$output/$1.png"; }
# A statistic of a square of 40 x 40 pixels centred on (x, y) of a screenshot.
measure() { convert "$output/$1.png" -crop "40x40+$(($2 - 20))+$(($3 - 20))" +repage \
              -format "$4" info:; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
# The share of the pixels of a rectangle of a screenshot that meet a condition (an -fx
# expression such as 'r - b > 0.25').
#   share NAME X Y WIDTH HEIGHT CONDITION
share() { convert "$output/$1.png" -crop "$4x$5+$2+$3" +repage -fx "$6" -format '%[fx:mean]' info:; }
# Waits up to a number of seconds for a line in the game's log.
wait_for_log() {
  for _ in $(seq $(($2 * 10 * time_scale))); do
    grep -q "$1" "$output/skipmoor.log" && return 0
    sleep 0.1
  done
  fail "no log line '$1' within $(($2 * time_scale)) seconds"
}
# Waits up to a number of seconds for a file.
wait_for_file() {
  for _ in $(seq $(($2 * 10 * time_scale))); do
    [ -f "$1" ] && return 0
    sleep 0.1
  done
  fail "no file $1 within $(($2 * time_scale)) seconds"
}
# Takes a screenshot until a command given its name succeeds, for up to a number of seconds: a
# slow build or a loaded machine draws a new state's first frame late. Fails unless it does.
#   shot_until NAME SECONDS COMMAND [ARGS...]   (COMMAND is run as COMMAND ARGS... NAME)
shot_until() {
  local name=$1 deadline=$((SECONDS + $2 * time_scale))
  shift 2
  while :; do
    shot "$name"
    "$@" "$name" && return 0
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}
# Whether a statistic of a square of a screenshot is above a bound.
#   square_above X Y FORMAT BOUND NAME
square_above() { above "$(measure "$5" "$1" "$2" "$3")" "$4"; }
# Takes a screenshot until a statistic of a square of it is above a bound.
#   shot_until_above NAME X Y FORMAT BOUND SECONDS
shot_until_above() { shot_until "$1" "$6" square_above "$2" "$3" "$4" "$5"; }

# For windows of any shape: the window pixels of a point given in logical pixels from the left and from the top of the screen.
#   to_window WIDTH HEIGHT X Y -> "x y"
to_window() {
  awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" 'BEGIN {
    a = w / h; if (a > 2.4) a = 2.4; if (a < 4 / 3) a = 4 / 3
    if (a >= 16 / 9) { sw = 720 * a; sh = 720 } else { sw = 1280; sh = 1280 / a }
    s = w / sw; if (h / sh < s) s = h / sh
    printf "%d %d\n", (w - sw * s) / 2 + x * s, (h - sh * s) / 2 + y * s }'
}
# The logical size of the screen of a window: "width height".
screen_size() { awk -v w="$1" -v h="$2" 'BEGIN {
    a = w / h; if (a > 2.4) a = 2.4; if (a < 4 / 3) a = 4 / 3
    if (a >= 16 / 9) printf "%d 720\n", 720 * a; else printf "1280 %d\n", 1280 / a }'; }

# The gameplay scene is in play, on a 1280x720 screen: the pause button, orange, in the top-right
# corner (the intro before play hides it).
#   shows_play NAME
shows_play() { above "$(share "$1" 1140 40 100 100 'r - b > 0.25')" 0.25; }

# Runs a game command line with --quit-after-frames, as a player's start would (no --assets, no
# --data: the user's data folder is moved into the output folder), and checks that the title is
# drawn and that the game then ends by itself with exit code 0.
#   check_starts_and_quits FRAMES COMMAND...
check_starts_and_quits() {
  local frames=$1; shift
  run_game XDG_DATA_HOME="$output/data" "$@" --quit-after-frames "$frames"
  local deadline=$((SECONDS + 60 * time_scale)) drawn=""
  # The game is stopped while each screenshot is taken and measured, so that however slow those
  # are, it cannot run all its frames between two looks.
  while kill -STOP "$app_pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
    shot title
    # The title's backdrop is a sky: blue above the logo.
    if above "$(measure title 450 40 '%[fx:mean.b - mean.r]')" 0.2 &&
       above "$(convert "$output/title.png" -format '%[fx:standard_deviation]' info:)" 0.05; then
      drawn=yes; break
    fi
    kill -CONT "$app_pid"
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
