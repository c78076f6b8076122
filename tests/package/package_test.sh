#!/bin/sh
# The portable package, end to end: install it into a temporary folder (with
# a space in its path), check its files, start each installed program
# offscreen and have it close cleanly, check that both list the sample tests
# and that the trainer accepts each of them, and add and remove the menu
# entries and icons. (tests/package/bundle_test.sh checks the packed folder
# where Qt is not installed.)
#
#   package_test.sh <build folder> <listing test program>
set -eu

build=$1
listing=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/Zentavo a Brovana"

fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$prefix" > /dev/null

for file in Zentavo Brovana LICENSE README.txt install-menu-entries.sh remove-menu-entries.sh qt.conf \
            lib/libQt6Core.so.6 lib/libQt6Widgets.so.6 plugins/platforms/libqxcb.so \
            share/applications/org.example.zentavo.zentavo.desktop share/metainfo/org.example.zentavo.brovana.metainfo.xml \
            share/icons/hicolor/scalable/apps/org.example.zentavo.zentavo.svg \
            share/icons/hicolor/48x48/apps/org.example.zentavo.brovana.png; do
  [ -e "$prefix/$file" ] || fail "the package has no $file"
done
samples=$(find "$prefix/Tests" -name '*.test' | wc -l)
[ "$samples" -ge 3 ] || fail "the package has $samples sample tests"
[ -w "$prefix/Tests" ] || fail "the Tests folder is not writable"

# Each program starts and, asked to end, closes through its own closing path
# with exit status 0. With its Tests folder beside it, it makes no folder of
# tests in the user's home.
mkdir "$work/empty-home"
for program in Zentavo Brovana; do
  HOME="$work/empty-home" XDG_DATA_HOME="" QT_QPA_PLATFORM=offscreen "$prefix/$program" > "$work/$program.log" 2>&1 &
  pid=$!
  sleep 2
  kill -0 "$pid" 2> /dev/null || { cat "$work/$program.log"; fail "$program did not keep running"; }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/$program.log"; fail "$program ended with status $status"; }
  echo "$program started and closed cleanly"
done
[ ! -e "$work/empty-home/.local/share/zentavo-brovana" ] || fail "the portable programs made a tests folder in the home"

PACKAGE_PREFIX="$prefix" QT_QPA_PLATFORM=offscreen "$listing" || fail "the installed tests are not listed as expected"

home="$work/home"
applications="$home/.local/share/applications"
icons="$home/.local/share/icons/hicolor"
mkdir -p "$applications"
# An entry of an older package, named after the program alone, gives way.
printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=Zentavo" "Exec=/old/Zentavo" > "$applications/zentavo.desktop"
HOME="$home" XDG_DATA_HOME="" sh "$prefix/install-menu-entries.sh" > /dev/null
entry="$applications/org.example.zentavo.zentavo.desktop"
[ -f "$entry" ] || fail "no menu entry for Zentavo"
[ ! -e "$applications/zentavo.desktop" ] || fail "the older entry of Zentavo was left in place"
grep -qx "Exec=\"$prefix/Zentavo\"" "$entry" || fail "the menu entry does not start the installed Zentavo: $(grep Exec "$entry")"
grep -qx "Path=$prefix" "$entry" || fail "the menu entry does not start Zentavo in its folder"
grep -qx "Icon=org.example.zentavo.brovana" "$applications/org.example.zentavo.brovana.desktop" \
  || fail "the Brovana entry does not name its icon"
for written in "$entry" "$applications/org.example.zentavo.brovana.desktop"; do
  desktop-file-validate "$written" || fail "the written entry $written is not valid"
done
for icon in 16x16/apps/org.example.zentavo.zentavo.png 256x256/apps/org.example.zentavo.brovana.png \
            scalable/apps/org.example.zentavo.brovana.svg; do
  cmp -s "$prefix/share/icons/hicolor/$icon" "$icons/$icon" || fail "the icon $icon was not added"
done
HOME="$home" XDG_DATA_HOME="" sh "$prefix/remove-menu-entries.sh" > /dev/null
[ ! -e "$entry" ] || fail "the menu entry was not removed"
[ ! -e "$applications/org.example.zentavo.brovana.desktop" ] || fail "the Brovana entry was not removed"
left=$(find "$icons" -type f | wc -l)
[ "$left" -eq 0 ] || fail "$left icons were left after removing the entries"
echo "package test passed"
