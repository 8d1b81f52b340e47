#!/usr/bin/env bash
# The command lines of both programs: --help and --version print to stdout with exit 0 (also
# after each tool command); a wrong option prints the usage to stderr with exit 2.
#   command_line_test.sh GAME TOOL CATALOGUE
set -uo pipefail

game=$1
tool=$2
catalogue=$3
failures=0
out=$(mktemp)
err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# expect STATUS STREAM PATTERN COMMAND...: the exit status, and PATTERN in STREAM (out or err)
# while the other stream stays empty.
expect() {
  local status=$1 stream=$2 pattern=$3; shift 3
  local got=0
  "$@" >"$out" 2>"$err" </dev/null || got=$?
  local want_file=$out other_file=$err
  [ "$stream" = err ] && { want_file=$err; other_file=$out; }
  if [ "$got" -ne "$status" ] || ! grep -q -- "$pattern" "$want_file" || [ -s "$other_file" ]; then
    echo "FAIL: '$*' gave exit $got (wanted $status), stdout '$(head -c 200 "$out")', stderr '$(head -c 200 "$err")'"
    failures=$((failures + 1))
  fi
}

expect 0 out '^usage: skipmoor ' "$game" --help
expect 0 out '^skipmoor [0-9]' "$game" --version
expect 2 err "unknown option '--bogus'" "$game" --bogus
expect 2 err '^usage: skipmoor ' "$game" --level 0
expect 2 err 'needs a value' "$game" --quit-after-frames
expect 2 err 'needs a whole number' "$game" --quit-after-frames -3

# What the game cannot start with ends it before a window opens: one line, exit 1.
# expect_one_line PATTERN COMMAND...
expect_one_line() {
  local pattern=$1; shift
  expect 1 err "$pattern" "$@"
  if [ "$(wc -l <"$err")" -ne 1 ]; then
    echo "FAIL: '$*' wrote more than one line: $(head -c 300 "$err")"
    failures=$((failures + 1))
  fi
}
expect_one_line "No scene is called 'Bogus'" "$game" --scene Bogus
expect_one_line 'The asset folder /nonexistent/assets does not exist' "$game" --assets /nonexistent/assets
expect_one_line 'holds no game assets' "$game" --assets "$(dirname "$out")"
# SDL itself may complain of the missing display on its way; the game's own line ends it.
expect 1 err 'No display to open the window on' \
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --data "$(dirname "$out")/no-display"

expect 0 out '^usage: skipmoor-catalogue <command>' "$catalogue" --help
expect 0 out '^skipmoor-catalogue [0-9]' "$catalogue" --version
expect 0 out '^usage: skipmoor-catalogue serve ' "$catalogue" serve --help
expect 2 err "unknown command 'bogus'" "$catalogue" bogus
expect 2 err 'needs --port' "$catalogue" serve --data "$(dirname "$out")/catalogue"
expect 2 err 'unknown option --bogus' "$catalogue" admin --bogus 1
expect 2 err 'admin needs reports' "$catalogue" admin --data "$(dirname "$out")/catalogue" hide

expect 0 out '^usage: skipmoor-tool <command>' "$tool" --help
expect 0 out '^skipmoor-tool [0-9]' "$tool" --version
expect 2 err '^usage: skipmoor-tool <command>' "$tool"
expect 2 err "unknown command 'bogus'" "$tool" bogus
expect 2 err '^usage: skipmoor-tool graph ' "$tool" graph --bogus 1

# Every command the tool lists answers --help and --version.
commands=$("$tool" --help | sed -n '/^commands:/,$p' | awk 'NR > 1 { print $1 }')
[ -n "$commands" ] || { echo "FAIL: skipmoor-tool --help lists no command"; failures=$((failures + 1)); }
for command in $commands; do
  expect 0 out "^usage: skipmoor-tool $command" "$tool" "$command" --help
  expect 0 out '^skipmoor-tool [0-9]' "$tool" "$command" --version
done

[ "$failures" -eq 0 ] || { echo "command line test: $failures failed"; exit 1; }
echo "command line test: passed"
