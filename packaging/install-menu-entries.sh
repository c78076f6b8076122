#!/bin/sh
# Adds Zentavo and Brovana to the application menu of the current user,
# pointing at the folder this script lies in. Run it again after moving the
# folder; remove-menu-entries.sh takes the entries away.
set -eu

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$applications"

# A path as a quoted argument of a desktop entry's Exec key: inside double
# quotes, the characters " ` $ and \ are escaped with a backslash, and the
# backslash of that escape is itself doubled by the entry's string rules; a
# "%" is written "%%" so it is not taken for a field code.
exec_path() {
  printf '%s' "$1" | sed -e 's/[\\]/\\\\\\\\/g' -e 's/["`$]/\\\\&/g' -e 's/%/%%/g'
}

# A plain string value of a desktop entry: backslashes doubled.
string_value() {
  printf '%s' "$1" | sed -e 's/[\\]/\\\\/g'
}

entry() {
  program=$1 name=$2 comment=$3 icon=$4
  file="$applications/$icon.desktop"
  {
    # printf, not echo: some shells' echo would eat the backslashes.
    printf '%s\n' "[Desktop Entry]" "Type=Application" "Name=$name" "Comment=$comment"
    printf 'Exec="%s"\n' "$(exec_path "$here/$program")"
    printf 'Path=%s\n' "$(string_value "$here")"
    printf 'Icon=%s\n' "$(string_value "$here/icons/$icon.svg")"
    printf '%s\n' "Terminal=false" "Categories=Education;"
  } > "$file.part"
  mv "$file.part" "$file"
  echo "Added $file"
}

entry Zentavo "Zentavo" "Editor cvičných testov" zentavo
entry Brovana "Brovana" "Cvičné testy; nácvik a preskúšanie" brovana

if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database "$applications" > /dev/null 2>&1 || true
fi
