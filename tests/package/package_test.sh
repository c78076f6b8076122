#!/bin/sh
# The portable package, end to end: install it into a temporary folder (with
# a space in its path), check its files, start each installed program
# offscreen and have it close cleanly, check that both list the sample tests
# and that the trainer accepts each of them, and add and remove the menu
# entries, the icons and the commands zentavo and brovana (links in
# ~/.local/bin), in throw-away homes. (tests/package/bundle_test.sh checks
# the packed folder where Qt is not installed.)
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
start_and_close() {
  started=$1 started_home=$2
  name=${started##*/}
  HOME="$started_home" XDG_DATA_HOME="" QT_QPA_PLATFORM=offscreen "$started" > "$work/$name.log" 2>&1 &
  pid=$!
  sleep 2
  kill -0 "$pid" 2> /dev/null || { cat "$work/$name.log"; fail "$started did not keep running"; }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/$name.log"; fail "$started ended with status $status"; }
  [ ! -e "$started_home/.local/share/zentavo-brovana" ] || fail "$started made a tests folder in the home"
  echo "$started started and closed cleanly"
}
mkdir "$work/empty-home"
for program in Zentavo Brovana; do
  start_and_close "$prefix/$program" "$work/empty-home"
done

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
# The commands in lower case: links in ~/.local/bin to the folder's programs,
# which start through them as from the folder (its Qt, its Tests).
bin="$home/.local/bin"
for pair in zentavo:Zentavo brovana:Brovana; do
  link="$bin/${pair%%:*}"
  [ -L "$link" ] || fail "no link ${pair%%:*} in ~/.local/bin"
  [ "$(readlink "$link")" = "$prefix/${pair#*:}" ] || fail "${pair%%:*} points to $(readlink "$link")"
done
version=$("$bin/zentavo" --version) || fail "zentavo --version through the link failed"
[ "$version" = "Zentavo 1.0" ] || fail "zentavo --version printed $version"
mkdir "$work/command-home"
start_and_close "$bin/brovana" "$work/command-home"
for icon in 16x16/apps/org.example.zentavo.zentavo.png 256x256/apps/org.example.zentavo.brovana.png \
            scalable/apps/org.example.zentavo.brovana.svg; do
  cmp -s "$prefix/share/icons/hicolor/$icon" "$icons/$icon" || fail "the icon $icon was not added"
done
HOME="$home" XDG_DATA_HOME="" sh "$prefix/remove-menu-entries.sh" > /dev/null
[ ! -e "$entry" ] || fail "the menu entry was not removed"
[ ! -e "$applications/org.example.zentavo.brovana.desktop" ] || fail "the Brovana entry was not removed"
left=$(find "$icons" -type f | wc -l)
[ "$left" -eq 0 ] || fail "$left icons were left after removing the entries"
for command in zentavo brovana; do
  if [ -e "$bin/$command" ] || [ -L "$bin/$command" ]; then fail "the command $command was left in ~/.local/bin"; fi
done

# What the scripts do with a ~/.local/bin/zentavo that is there already, or
# that changes before the entries are removed, each case in a home of its
# own: what is there before | after install-menu-entries.sh | what is put
# there before remove-menu-entries.sh ("-" nothing) | after it. A state is
# "none", "link TARGET" or "file CONTENT".
zentavo_state() {
  path="$1/.local/bin/zentavo"
  if [ -L "$path" ]; then echo "link $(readlink "$path")"
  elif [ -e "$path" ]; then echo "file $(cat "$path")"
  else echo none; fi
}
set_zentavo() {
  path="$1/.local/bin/zentavo"
  rm -f "$path"
  case $2 in
    none) ;;
    "link "*) ln -s "${2#link }" "$path" ;;
    "file "*) printf '%s\n' "${2#file }" > "$path" ;;
  esac
}
case_number=0
while IFS='|' read -r before installed meddle removed; do
  case_number=$((case_number + 1))
  case_home="$work/case-$case_number"
  mkdir -p "$case_home/.local/bin"
  set_zentavo "$case_home" "$before"
  HOME="$case_home" XDG_DATA_HOME="" sh "$prefix/install-menu-entries.sh" < /dev/null > "$work/case.log" 2>&1 \
    || { cat "$work/case.log"; fail "install-menu-entries.sh failed with zentavo $before"; }
  [ "$(zentavo_state "$case_home")" = "$installed" ] \
    || fail "with zentavo $before, install-menu-entries.sh left $(zentavo_state "$case_home"), not $installed"
  [ "$meddle" = - ] || set_zentavo "$case_home" "$meddle"
  HOME="$case_home" XDG_DATA_HOME="" sh "$prefix/remove-menu-entries.sh" < /dev/null > "$work/case.log" 2>&1 \
    || { cat "$work/case.log"; fail "remove-menu-entries.sh failed with zentavo $installed"; }
  [ "$(zentavo_state "$case_home")" = "$removed" ] \
    || fail "with zentavo $before, then $meddle, remove-menu-entries.sh left $(zentavo_state "$case_home"), not $removed"
done << CASES
none|link $prefix/Zentavo|-|none
link /an older folder/Zentavo|link $prefix/Zentavo|-|none
link $prefix/Zentavo|link $prefix/Zentavo|-|none
link /usr/bin/vi|link /usr/bin/vi|-|link /usr/bin/vi
file #!/bin/sh|file #!/bin/sh|-|file #!/bin/sh
none|link $prefix/Zentavo|link /a newer folder/Zentavo|link /a newer folder/Zentavo
none|link $prefix/Zentavo|file #!/bin/sh|file #!/bin/sh
CASES
echo "~/.local/bin/zentavo: kept, replaced and removed as expected in every case"
echo "package test passed"
