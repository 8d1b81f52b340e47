#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build folder at once, each for the given seconds, and prints
# each target's executions and time. A crash, a sanitizer report, a timeout (an input taking more
# than 10 s) or a leak fails the run; the input is kept under the build folder and its log shown.
#
#   fuzz/run.sh BUILD_DIR SECONDS            read-only run on the committed corpus and seeds
#   fuzz/run.sh --merge BUILD_DIR SECONDS    then merges what was found, minimised, into the
#                                            committed corpus fuzz/corpus/<target>/
#   FUZZ_FLAGS="-len_control=0" fuzz/run.sh ...   extra libFuzzer flags for every target
#
# Seeds: the committed corpus, plus real files: the authored level files for the level readers
# and the level build, the generated sounds' first 4 KiB for the WAV header reader and the
# generated pictures' sidecars (from the build folder's assets) for the sidecar reader, and their
# first bytes for the PNG header reader. The script reader's, the verdict reader's and the level
# names' seeds are committed in their corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

merge=0
if [ "${1:-}" = "--merge" ]; then merge=1; shift; fi
build=$1
seconds=$2
work=$build/fuzz/work
targets=(fuzz_level_content fuzz_level_settings fuzz_level_code fuzz_settings_store fuzz_wav_header
         fuzz_sprite_sidecar fuzz_levels_package fuzz_level_build fuzz_script fuzz_verdict
         fuzz_png_header fuzz_level_name fuzz_catalogue_upload fuzz_catalogue_list)
# Only these run when named after the seconds: fuzz/run.sh BUILD 600 fuzz_wav_header
if [ $# -gt 2 ]; then targets=("${@:3}"); fi

seeds_of() {
    local target=$1 seeds=$work/$1/seeds
    rm -rf "$seeds"; mkdir -p "$seeds"
    case $target in
        fuzz_level_content) cp assets/Levels/LevelContent*.txt "$seeds"/ 2>/dev/null || true ;;
        fuzz_level_settings) cp assets/Levels/LevelSettings*.txt "$seeds"/ 2>/dev/null || true ;;
        fuzz_level_build)
            for content in assets/Levels/LevelContent*.txt; do
                n=${content##*LevelContent}; n=${n%.txt}
                { cat "$content"; printf '\0'; cat "assets/Levels/LevelSettings$n.txt"; } \
                    > "$seeds/level$n"
            done ;;
        fuzz_wav_header)
            for sound in "$build"/assets/Sounds/*.wav "$build"/assets/Music/*.wav; do
                [ -f "$sound" ] && head -c 4096 "$sound" > "$seeds/$(basename "$sound")"
            done ;;
        fuzz_sprite_sidecar)
            find "$build/assets/Images" -name '*.json' -exec cp {} "$seeds"/ \; 2>/dev/null || true ;;
        fuzz_png_header)
            for picture in "$build"/assets/Images/Pieces/*.png; do
                [ -f "$picture" ] && head -c 64 "$picture" > "$seeds/$(basename "$picture")"
            done ;;
    esac
    echo "$seeds"
}

pids=()
for target in "${targets[@]}"; do
    binary=$build/fuzz/$target
    [ -x "$binary" ] || { echo "fuzz: $binary is not built" >&2; exit 1; }
    mkdir -p "$work/$target/found" "$work/$target/artifacts" "fuzz/corpus/$target"
    seeds=$(seeds_of "$target")
    # found/ takes new inputs; the committed corpus and the seeds are only read.
    # shellcheck disable=SC2086  # FUZZ_FLAGS holds several flags
    "$binary" -max_total_time="$seconds" -timeout=10 -max_len=65536 -print_final_stats=1 ${FUZZ_FLAGS:-} \
        -artifact_prefix="$work/$target/artifacts/" \
        "$work/$target/found" "fuzz/corpus/$target" "$seeds" \
        > "$work/$target/log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]}
    if wait "${pids[$i]}"; then status=ok; else status=FAILED; failed=1; fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$target/log")
    time=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$target/log")
    printf 'fuzz: %-22s %-6s %12s executions in %s s\n' "$target" "$status" "${runs:-?}" "${time:-?}"
    if [ "$status" = FAILED ]; then
        tail -n 40 "$work/$target/log"
        ls "$work/$target/artifacts/"
    fi
done
[ $failed -eq 0 ] || exit 1

if [ $merge -eq 1 ]; then
    for target in "${targets[@]}"; do
        merged=$work/$target/merged
        rm -rf "$merged"; mkdir -p "$merged"
        "$build/fuzz/$target" -merge=1 -max_len=65536 "$merged" "fuzz/corpus/$target" \
            "$work/$target/found" "$work/$target/seeds" > "$work/$target/merge.log" 2>&1
        rm -rf "fuzz/corpus/$target"; mv "$merged" "fuzz/corpus/$target"
        echo "fuzz: $target corpus: $(ls "fuzz/corpus/$target" | wc -l) inputs"
    done
fi
