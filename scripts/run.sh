#!/usr/bin/env bash
# Sets up and builds the project, then starts both programs, Zentavo (the
# editor) and Brovana (the trainer).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

BIN="$BUILD_DIR/bin"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "There is no display to show the programs on (neither DISPLAY nor WAYLAND_DISPLAY is set), so Zentavo and Brovana were built in $BIN but not started."
  exit 0
fi

"$BIN/Zentavo" &
"$BIN/Brovana" &
wait
