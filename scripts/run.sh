#!/usr/bin/env bash
# Installs what building and running the two programs needs, builds them
# (not the tests: ./scripts/test.sh builds and runs those), then starts both,
# Zentavo (the editor) and Brovana (the trainer).
set -euo pipefail
ZENTAVO_SETUP_FOR=programs source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

BIN="$BUILD_DIR/bin"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "There is no display to show the programs on (neither DISPLAY nor WAYLAND_DISPLAY is set), so Zentavo and Brovana were built in $BIN but not started."
  exit 0
fi

"$BIN/Zentavo" &
"$BIN/Brovana" &
wait
