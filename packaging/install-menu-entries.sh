#!/bin/sh
# Adds Zentavo and Brovana to the application menu of the current user: a
# desktop entry for each, made from the folder's own entry and pointing at
# the folder this script lies in, and the programs' icons in the user's
# hicolor icon theme. Also the commands zentavo and brovana, in lower case as
# Linux users type them: links in ~/.local/bin to the folder's programs. Run
# it again after moving the folder; remove-menu-entries.sh takes them away.
set -eu

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
data="${XDG_DATA_HOME:-$HOME/.local/share}"
applications="$data/applications"
icons="$data/icons/hicolor"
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
  program=$1 id=$2
  file="$applications/$id.desktop"
  # The folder's entry, line by line, with the program's full path in Exec
  # and the folder as the working folder after it. printf, not echo: some
  # shells' echo would eat the backslashes.
  while IFS= read -r line || [ -n "$line" ]; do
    case $line in
      Exec=*)
        printf 'Exec="%s"\n' "$(exec_path "$here/$program")"
        printf 'Path=%s\n' "$(string_value "$here")"
        ;;
      Path=*) ;;
      *) printf '%s\n' "$line" ;;
    esac
  done < "$here/share/applications/$id.desktop" > "$file.part"
  mv "$file.part" "$file"
  echo "Added $file"

  for source in "$here"/share/icons/hicolor/*/apps/"$id".*; do
    size=${source%/apps/*}
    size=${size##*/}
    mkdir -p "$icons/$size/apps"
    cp "$source" "$icons/$size/apps/"
  done
}

# The entries of older packages, named after the programs alone, give way to
# the new ones.
rm -f "$applications/zentavo.desktop" "$applications/brovana.desktop"

entry Zentavo org.example.zentavo.zentavo
entry Brovana org.example.zentavo.brovana

# The commands: ~/.local/bin/zentavo and ~/.local/bin/brovana, links to this
# folder's programs. A link to a Zentavo or Brovana elsewhere (a folder
# installed before, or since moved) gives way; any other file or link of that
# name is the user's and is left alone.
bin="$HOME/.local/bin"
mkdir -p "$bin"
command_link() {
  program=$1 command=$2
  link="$bin/$command"
  if [ -L "$link" ]; then
    case $(readlink "$link") in
      */"$program") [ ! -d "$link" ] || { echo "Left $link alone: it is a link to a folder" >&2; return 0; } ;;
      *) echo "Left $link alone: it is a link to $(readlink "$link"), not to $program" >&2; return 0 ;;
    esac
  elif [ -e "$link" ]; then
    echo "Left $link alone: it is not a link to $program" >&2
    return 0
  fi
  # Made beside under another name and renamed over the old one, so the
  # command is never missing.
  ln -sfn "$here/$program" "$link.part"
  mv -f "$link.part" "$link"
  echo "Added $link -> $here/$program"
}
command_link Zentavo zentavo
command_link Brovana brovana
case ":${PATH:-}:" in
  *":$bin:"*) ;;
  *) echo "$bin is not on the PATH of this session; Debian's and Ubuntu's ~/.profile add it at the next login." ;;
esac

# Menus and icon caches notice the change by the folders' times.
touch "$icons"
if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database "$applications" > /dev/null 2>&1 || true
fi
