#!/usr/bin/env bash
# Installs everything the tests and the checks need, builds the whole
# project with its tests, then runs the whole test suite and the checks.
set -euo pipefail
ZENTAVO_SETUP_FOR=tests source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel 2

# Then the checks, each in a build folder of its own: the whole suite again
# under ASan and UBSan, a short fuzz run of every fuzz target, and a short
# pass of the benchmarks (which only proves that they build and run).
"$ROOT/scripts/sanitize.sh"
"$ROOT/scripts/fuzz.sh" 60
"$ROOT/scripts/bench.sh" --short

# The Windows build and its tests under Wine, when Qt for Windows is cached
# (./scripts/setup-windows.sh); without it, a plain note of what is skipped.
"$ROOT/scripts/test-windows.sh" --ci
