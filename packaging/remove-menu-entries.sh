#!/bin/sh
# Removes the menu entries that install-menu-entries.sh added for the
# current user.
set -eu

applications="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
for icon in zentavo brovana; do
  if [ -e "$applications/$icon.desktop" ]; then
    rm -f "$applications/$icon.desktop"
    echo "Removed $applications/$icon.desktop"
  fi
done

if command -v update-desktop-database > /dev/null 2>&1; then
  update-desktop-database "$applications" > /dev/null 2>&1 || true
fi
