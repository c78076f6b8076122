#!/usr/bin/env bash
# Renders both windows into docs/images/ without a display (Qt's offscreen
# platform): as they start, listing the sample tests, and with the first
# sample open in the editor and run in the trainer. Run it after changing the
# look of a window; the README shows the pictures.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${BUILD_DIR:-$ROOT/build}"

# render_windows is one of the GUI tests' programs: a build that run.sh
# made for the programs alone gets its tests.
if [[ -f "$BUILD_DIR/CMakeCache.txt" ]]; then
  cmake -S "$ROOT" -B "$BUILD_DIR" -DZENTAVO_BUILD_GUI=ON -DZENTAVO_BUILD_TESTS=ON > /dev/null
else
  cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DZENTAVO_BUILD_GUI=ON > /dev/null
fi
cmake --build "$BUILD_DIR" --parallel 2 --target render_windows sample_tests

# The pictures list exactly the sample tests, whatever else lies in Tests.
samples="$(mktemp -d)"
trap 'rm -rf "$samples"' EXIT
cp "$BUILD_DIR"/sample_tests/*.test "$samples"/

mkdir -p "$ROOT/docs/images"
QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/render_windows" "$ROOT/docs/images" "$samples"
echo "Wrote the pictures in docs/images/."
