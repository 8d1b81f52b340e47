#!/usr/bin/env bash
# The manual pages against the programs' own --help: each page names every option and command
# that --help lists, written as --help writes it (an option apart from its argument), and no
# option that the program no longer takes.
#   manual_pages_test.sh GAME TOOL CATALOGUE PAGES_FOLDER
set -uo pipefail

game=$1
tool=$2
catalogue=$3
pages=$4
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# A page as plain text on one line: no hyphenation, runs of white space made one space.
page_text() {
  groff -man -Tascii -P-cbou -rLL=1000n -rHY=0 "$1" | tr -s ' \t\n' ' '
}

# check PAGE HELP USAGES [SECTION]: every line of USAGES in the page, every --option of the page
# in HELP.
check() {
  local page=$1 help=$2 usages=$3 section=${4:-6} text usage option
  text=$(page_text "$pages/$page.$section") || { fail "$page.$section does not render"; return; }
  [ -n "$usages" ] || fail "nothing to look for in $page.$section: the --help text changed its shape"
  while IFS= read -r usage; do
    [[ "$text" == *" $usage"* ]] || fail "$page.$section lacks '$usage'"
  done <<<"$usages"
  for option in $(grep -o -- '--[a-z][a-z-]*' <<<"$text" | sort -u); do
    grep -q -- "$option\b" <<<"$help" || fail "$page.$section names $option, which $page --help does not"
  done
}

# The game lists an option a line, with its argument in capitals after it.
game_help=$("$game" --help)
game_usages=$(sed -n 's/^  \(--[a-z-]*\( [A-Z_]*\b\)\?\).*/\1/p' <<<"$game_help" | sed 's/ *$//')
check skipmoor "$game_help" "$game_usages"

# The tool lists a command a line, with its arguments and options.
tool_help=$("$tool" --help)
tool_usages=$(sed -n '/^commands:/,$p' <<<"$tool_help" | sed -n 's/^  //p')
check skipmoor-tool "$tool_help" "$tool_usages"

# The catalogue server the same way, in the administrator's section.
catalogue_help=$("$catalogue" --help)
catalogue_usages=$(sed -n '/^commands:/,$p' <<<"$catalogue_help" | sed -n 's/^  //p')
check skipmoor-catalogue "$catalogue_help" "$catalogue_usages" 8

[ "$failures" -eq 0 ] || { echo "manual pages test: $failures failed"; exit 1; }
echo "manual pages test: passed"
