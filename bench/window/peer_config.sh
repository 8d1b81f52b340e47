#!/usr/bin/env bash
# Sets the keys of SuperTux's config that the window benchmark needs, in a copy of the config the
# peer wrote on its first run:
#   peer_config.sh CONFIG VIDEO WIDTH HEIGHT >NEW_CONFIG
# VIDEO is its renderer setting ("auto", its default, or "sdl"). The window's keys must be there
# (a config without them is not one this benchmark knows: it fails, naming the key). Keys the peer
# writes only at some times (such as its seasonal ones) are set when present and left out when
# not, so that the config of any date and any machine is read.
set -euo pipefail

[ $# -eq 4 ] || { echo "usage: peer_config.sh CONFIG VIDEO WIDTH HEIGHT" >&2; exit 2; }
config=$1
[ -f "$config" ] || { echo "peer_config: no config $config" >&2; exit 1; }
required=("video \"$2\"" 'fullscreen #f' 'vsync #t' "window_width $3" "window_height $4")
optional=('show_fps #f' 'christmas #f')

script=()
for setting in "${required[@]}" "${optional[@]}"; do
  script+=(-e "s/^( *)\(${setting%% *} [^)]*\)/\1($setting)/")
done
for setting in "${required[@]}"; do
  if ! grep -qE "^ *\(${setting%% *} " "$config"; then
    echo "peer_config: the peer's config $config has no key ${setting%% *}" >&2
    exit 1
  fi
done
sed -E "${script[@]}" "$config"
