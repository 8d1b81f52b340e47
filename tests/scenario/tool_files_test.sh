#!/usr/bin/env bash
# skipmoor-tool and the files around it: `run --script` refuses a folder, a FIFO and a script
# over the size cap at once with a clear message, `load-level` a FIFO, `render-level` a device or
# a folder as its picture in one line, and the tool's temporary settings folder is gone after a
# normal end and after SIGTERM or SIGINT.
#   tests/scenario/tool_files_test.sh TOOL ASSETS WORK
set -uo pipefail
tool=$1 assets=$2 work=$3
rm -rf "$work"; mkdir -p "$work/tmp"
export TMPDIR=$work/tmp
failed=0
fail() { echo "tool files test: $*" >&2; failed=1; }

refused() {  # name, script path, expected words[, the command instead of run]
    local out
    if [ $# -gt 3 ]; then
        out=$(timeout 10 "${@:4}" 2>&1 >/dev/null)
    else
        out=$(timeout 10 "$tool" run --script "$2" --assets "$assets" 2>&1 >/dev/null)
    fi
    local code=$?
    [ $code -eq 1 ] || fail "$1: exit $code, not 1"
    [[ $out == *"$3"* ]] || fail "$1: said '$out', not '$3'"
}
mkdir "$work/folder"
mkfifo "$work/fifo"
head -c $((1024 * 1024 + 1)) /dev/zero | tr '\0' '#' > "$work/large"
refused "a folder" "$work/folder" "is a folder, not a regular file"
refused "a FIFO" "$work/fifo" "is a FIFO, not a regular file"
refused "a script over the cap" "$work/large" "more than the 1048576 allowed"
refused "a missing script" "$work/missing" "does not exist"
refused "a FIFO as a level file" "$work/fifo" "is a FIFO, not a regular file" \
    "$tool" load-level "$work/fifo"
for picture in /dev/full "$work/folder"; do
    refused "render-level into $picture" "" "Cannot draw $picture: it exists and is a" \
        "$tool" render-level 1 "$picture" --assets "$assets"
    lines=$("$tool" render-level 1 "$picture" --assets "$assets" 2>&1 | wc -l)
    [ "$lines" -eq 1 ] || fail "render-level into $picture: $lines lines, not one"
done

printf 'wait 0.1\n' > "$work/short.txt"
"$tool" run --script "$work/short.txt" --assets "$assets" > /dev/null 2>&1 || fail "a short run failed"
[ -z "$(ls -A "$work/tmp")" ] || fail "a normal end left $(ls "$work/tmp")"

printf 'wait 3600\n' > "$work/long.txt"
for signal in TERM INT; do
    "$tool" run --script "$work/long.txt" --assets "$assets" > /dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do [ -n "$(ls -A "$work/tmp")" ] && break; sleep 0.1; done
    [ -n "$(ls -A "$work/tmp")" ] || fail "SIG$signal: the run made no folder in $TMPDIR"
    kill -s "$signal" "$pid"
    wait "$pid"
    code=$?
    [ $code -ne 0 ] || fail "SIG$signal: the run ended with 0"
    [ -z "$(ls -A "$work/tmp")" ] || fail "SIG$signal left $(ls "$work/tmp")"
done
exit $failed
