#!/usr/bin/env bash
# Renders both windows as they look at start into docs/images/zentavo.png and
# docs/images/brovana.png, without a display (Qt's offscreen platform). Run it
# after changing the look of a window; the README shows the pictures.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

if [[ -f "$BUILD_DIR/CMakeCache.txt" ]]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -DZENTAVO_BUILD_GUI=ON > /dev/null
else
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DZENTAVO_BUILD_GUI=ON > /dev/null
fi
cmake --build "$BUILD_DIR" --parallel 2 --target render_windows

mkdir -p "$ROOT/docs/images"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/render_windows" \
  "$ROOT/docs/images/zentavo.png" "$ROOT/docs/images/brovana.png"
echo "Wrote docs/images/zentavo.png and docs/images/brovana.png."
