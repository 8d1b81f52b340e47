#!/usr/bin/env bash
# The sampled playtest end to end on its first four levels: a summary, the kept lines and the
# chart; a second run plays nothing again; a level list with a bad line is refused, naming it.
set -euo pipefail
tool=$1
script=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

"$script" --tool "$tool" --out "$out" --size 4 --jobs 2 > "$out/first.txt"
grep -q '"levels": 4, "played": 4, "completed": 4' "$out/first.txt"
[ "$(wc -l < "$out/results.jsonl")" -eq 4 ]
[ "$(head -c 8 "$out/difficulty.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ]

"$script" --tool "$tool" --out "$out" --size 4 --jobs 2 2> "$out/second.txt" > /dev/null
if grep -q 'to play' "$out/second.txt"; then exit 1; fi
[ "$(wc -l < "$out/results.jsonl")" -eq 4 ]

printf '3\n\n7x\n' > "$out/bad.txt"
status=0
"$tool" playtest --levels "$out/bad.txt" 2> "$out/bad_error.txt" > /dev/null || status=$?
[ "$status" -eq 2 ]
grep -q "bad.txt, line 3: .* not '7x'" "$out/bad_error.txt"
echo "sampled playtest: summary, resume and list errors as expected"
