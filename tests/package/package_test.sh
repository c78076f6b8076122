#!/bin/sh
# The portable package, end to end: install it into a temporary folder (with
# a space in its path), check its files, start each installed program
# offscreen and have it close cleanly, check that both list the sample tests
# and that the trainer accepts each of them, and add and remove the menu
# entries.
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

for file in Zentavo Brovana LICENSE README.txt install-menu-entries.sh remove-menu-entries.sh \
            icons/zentavo.svg icons/brovana.svg; do
  [ -e "$prefix/$file" ] || fail "the package has no $file"
done
samples=$(find "$prefix/Tests" -name '*.test' | wc -l)
[ "$samples" -ge 3 ] || fail "the package has $samples sample tests"
[ -w "$prefix/Tests" ] || fail "the Tests folder is not writable"

# Each program starts and, asked to end, closes through its own closing path
# with exit status 0.
for program in Zentavo Brovana; do
  QT_QPA_PLATFORM=offscreen "$prefix/$program" > "$work/$program.log" 2>&1 &
  pid=$!
  sleep 2
  kill -0 "$pid" 2> /dev/null || { cat "$work/$program.log"; fail "$program did not keep running"; }
  kill -TERM "$pid"
  status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/$program.log"; fail "$program ended with status $status"; }
  echo "$program started and closed cleanly"
done

PACKAGE_PREFIX="$prefix" QT_QPA_PLATFORM=offscreen "$listing" || fail "the installed tests are not listed as expected"

home="$work/home"
mkdir -p "$home"
HOME="$home" XDG_DATA_HOME="" sh "$prefix/install-menu-entries.sh" > /dev/null
entry="$home/.local/share/applications/zentavo.desktop"
[ -f "$entry" ] || fail "no menu entry for Zentavo"
grep -qx "Exec=\"$prefix/Zentavo\"" "$entry" || fail "the menu entry does not start the installed Zentavo: $(grep Exec "$entry")"
grep -qx "Icon=$prefix/icons/brovana.svg" "$home/.local/share/applications/brovana.desktop" \
  || fail "the Brovana entry has no icon of the package"
HOME="$home" XDG_DATA_HOME="" sh "$prefix/remove-menu-entries.sh" > /dev/null
[ ! -e "$entry" ] || fail "the menu entry was not removed"
echo "package test passed"
