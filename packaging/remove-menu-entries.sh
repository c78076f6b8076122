#!/bin/sh
# Removes the menu entries and icons that install-menu-entries.sh added for
# the current user (and the entries of older packages).
set -eu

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

if [ -d "$icons" ]; then touch "$icons"; fi
if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database "$applications" > /dev/null 2>&1 || true
fi
