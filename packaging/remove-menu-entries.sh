#!/bin/sh
# Removes the menu entries and icons that install-menu-entries.sh added for
# the current user (and the entries of older packages), and the commands
# zentavo and brovana in ~/.local/bin while they are links to this folder's
# programs (a link to another folder's is that folder's to remove).
set -eu

here=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
data="${XDG_DATA_HOME:-$HOME/.local/share}"
applications="$data/applications"
icons="$data/icons/hicolor"
for id in org.example.zentavo.zentavo org.example.zentavo.brovana zentavo brovana; do
  if [ -e "$applications/$id.desktop" ]; then
    rm -f "$applications/$id.desktop"
    echo "Removed $applications/$id.desktop"
  fi
done
for icon in "$icons"/*/apps/org.example.zentavo.zentavo.* "$icons"/*/apps/org.example.zentavo.brovana.*; do
  if [ -e "$icon" ]; then rm -f "$icon"; fi
done

for pair in zentavo:Zentavo brovana:Brovana; do
  link="$HOME/.local/bin/${pair%%:*}"
  program="$here/${pair#*:}"
  if [ -L "$link" ] && [ "$(readlink -f "$link")" = "$(readlink -f "$program")" ]; then
    rm -f "$link"
    echo "Removed $link"
  fi
done

if [ -d "$icons" ]; then touch "$icons"; fi
if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database "$applications" > /dev/null 2>&1 || true
fi
