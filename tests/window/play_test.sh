#!/usr/bin/env bash
# The front door: the very command line that `make play` runs (read from the Makefile), started
# from the project's folder with --quit-after-frames, draws the title and ends with exit code 0.
#   play_test.sh SOURCE_DIR BUILD_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh "source_dir build_dir output" "$@"

read -r -a play_command <<<"$(make -s --no-print-directory -C "$source_dir" play-command BUILD="$build_dir")"
[ "${#play_command[@]}" -gt 0 ] || fail "make play-command printed nothing"
cd "$source_dir"
check_starts_and_quits 300 "${play_command[@]}"
echo "play test: passed ('${play_command[*]}'); screenshots in $output"
