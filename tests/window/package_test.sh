#!/usr/bin/env bash
# The player's package: the .deb that `make package` builds, unpacked with dpkg-deb -x into a
# temporary folder, starts from another working directory, draws the title and ends by itself;
# its desktop entry, metainfo, MIME entry, icons and manual pages are valid and lintian finds no
# warning.
#   package_test.sh BUILD_DIR OUTPUT_DIR
set -euo pipefail

. "$(dirname "$0")/window_lib.sh"
start_window_test --fresh --no-display "build_dir output" "$@"
rm -rf "$output"/*.log "$output/package" "$output/root" "$output/elsewhere"
mkdir -p "$output/elsewhere"

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$output/package" >"$output/cpack.log" 2>&1 ||
  fail "cpack failed: $(tail -5 "$output/cpack.log")"
deb=$(ls "$output"/package/skipmoor_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libbox2d2; do
  [[ "$depends" == *"$library "* ]] || fail "the package does not depend on $library: $depends"
done
lintian --fail-on error,warning "$deb" >"$output/lintian.log" 2>&1 ||
  fail "lintian: $(grep -E '^[EW]:' "$output/lintian.log")"

dpkg-deb -x "$deb" "$output/root"
usr=$output/root/usr
desktop-file-validate "$usr/share/applications/org.skipmoor.game.desktop" ||
  fail "the desktop entry does not validate"
# The type of an exported level: the database made from the package's entry knows its ending,
# and the desktop entry opens it.
mkdir -p "$output/mime/packages"
cp "$usr/share/mime/packages/org.skipmoor.game.xml" "$output/mime/packages/"
xmllint --noout "$output/mime/packages/org.skipmoor.game.xml" || fail "the MIME entry is not XML"
update-mime-database "$output/mime" >"$output/mime.log" 2>&1 ||
  fail "the MIME entry does not validate: $(cat "$output/mime.log")"
grep -q '^application/x-skipmoor-level:\*\.skipmoor-level$' "$output/mime/globs" ||
  fail "the MIME database has no *.skipmoor-level"
grep -q '^MimeType=application/x-skipmoor-level;$' "$usr/share/applications/org.skipmoor.game.desktop" ||
  fail "the desktop entry does not open exported levels"
appstreamcli validate --no-net "$usr/share/metainfo/org.skipmoor.game.metainfo.xml" >"$output/appstream.log" 2>&1 ||
  fail "the metainfo does not validate: $(cat "$output/appstream.log")"
for size in 16 32 48 64 128 256 512; do
  icon=$usr/share/icons/hicolor/${size}x$size/apps/org.skipmoor.game.png
  [ "$(identify -format '%w x %h' "$icon")" = "$size x $size" ] || fail "no $size-pixel icon"
done
for page in skipmoor skipmoor-tool; do
  warnings=$(man --warnings -l "$usr/share/man/man6/$page.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page of $page: $warnings"
done

[ -f "$usr/share/lintian/overrides/skipmoor" ] || fail "the package carries no lintian overrides"
cmake --install "$build_dir" --prefix "$output/home" >"$output/install.log" 2>&1 ||
  fail "cmake --install failed: $(tail -5 "$output/install.log")"
[ ! -e "$output/home/share/lintian" ] || fail "an install into a home folder holds lintian overrides"
rm -rf "$output/home"

cd "$output/elsewhere"
"$usr/bin/skipmoor-tool" dump-level 1 >"$output/level1.json" ||
  fail "the unpacked skipmoor-tool could not build level 1"
grep -q '^{"level":1,' "$output/level1.json" || fail "the unpacked skipmoor-tool did not build level 1"
start_display
check_starts_and_quits 300 "$usr/bin/skipmoor"
# The window carries the icon and the class that the desktop entry names, so a dock groups it.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/org.skipmoor.game.desktop")
[ -n "$wm_class" ] || fail "the desktop entry names no StartupWMClass"
run_game XDG_DATA_HOME="$output/data" "$usr/bin/skipmoor"
window=$(timeout $((60 * time_scale)) xdotool search --sync --classname "^$wm_class\$" | head -1) ||
  fail "no window of the class $wm_class"
xprop -id "$window" WM_CLASS | grep -q "\"$wm_class\", \"$wm_class\"" ||
  fail "the window's class is $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" _NET_WM_ICON | grep -Eq 'Icon \(64 x 64\)|= 64, 64,' || fail "the window has no 64-pixel icon"
stop_game
[ -z "$(ls -A "$output/elsewhere")" ] || fail "the game wrote into its working directory"
echo "package test: passed ($deb)"
